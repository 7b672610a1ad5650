// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "batch_options.h"
#include "batch_run.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    fermi::batch::Options options;
    try {
        options = fermi::batch::ParseOptions(args);
    } catch (const std::invalid_argument& e) {
        std::cerr << "fermicalc-batch: " << e.what() << "\n(see fermicalc-batch --help)\n";
        return 2;
    }
    if (options.help) {
        std::cout << fermi::batch::UsageText();
        return 0;
    }
    fermi::TCalcState state;
    return fermi::batch::Run(options, state, std::cout, std::cerr);
}
