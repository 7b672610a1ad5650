// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/command_host.h"

namespace fermi {

// The base of hosts that show no result: every pane, chart, progress and verdict call
// does nothing and no rows are watched. The batch tool and the calculation without a
// front end derive from it.
class ViewlessHost : public CommandHost {
  public:
    void ClearPane(Pane) override {}
    void SetPaneLines(Pane, const std::vector<std::string>&) override {}
    void ClearCharts() override {}
    void HideStartNotice() override {}
    void ResetProgress() override {}
    void SetProgressRange(int) override {}
    std::unique_ptr<SweepObserver> RecordRows() override { return nullptr; }
    void ShowVerdict(const Verdict&) override {}
    void Plot(const std::vector<PlotPoint>&) override {}
};

}  // namespace fermi
