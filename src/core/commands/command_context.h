// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "core/conditions/selection_model.h"
#include "core/files/panes.h"
#include "core/result/result.h"
#include "core/session/platform_query.h"
#include "core/session/session_host.h"

namespace fermi {

struct CalcRecord;

// What a command works on: the session's record, selections, the inputs as last shown,
// staging panes, platform query and current result, and the host that shows the user what
// happens.
struct CommandContext {
    CalcRecord& record;
    SelectionModel& selections;
    RunInputs& shownInputs;
    Panes& panes;
    PlatformQuery& platform;
    std::optional<Result>& current;
    SessionHost& host;
};

}  // namespace fermi
