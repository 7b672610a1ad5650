// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/services.h"

namespace fermi::window::bench {

// Answers every box at once and says nothing, so a benchmark measures the window alone.
class QuietServices final : public PlatformServices {
  public:
    void ShowMessage(std::string_view, std::string_view, MessageIcon) override {}
    using PlatformServices::ShowMessage;
    bool AskRetryCancel(std::string_view, std::string_view, MessageIcon) override { return false; }
    std::optional<std::string> OpenFileName(const FileDialogDef&, std::string_view) override {
        return std::nullopt;
    }
    std::optional<std::string> SaveFileName(const FileDialogDef&, std::string_view) override {
        return std::nullopt;
    }
    std::optional<int> PlatformId() override { return kPlatformIdNT; }
};

}  // namespace fermi::window::bench
