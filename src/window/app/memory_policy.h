// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace fermi::window {

/// Lets the process keep the memory of one result for the next. A result of 100,000 rows
/// allocates and frees tens of megabytes at a time (columns, chart data, table rows); by
/// default the C library maps each such block afresh and returns it when freed, so every
/// Run faults the same pages in again, which was a third of the work after the sweep.
/// Called once, before the window is built.
void KeepFreedMemoryForNextResult();

}  // namespace fermi::window
