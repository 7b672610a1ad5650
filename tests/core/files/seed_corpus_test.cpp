// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/calc/calc_record.h"
#include "core/files/ke9_file.h"
#include "core/files/kek_file.h"

namespace fermi {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Seeds(const char* form) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(FERMI_SEED_CORPUS) / form)) {
        files.push_back(e.path());
    }
    return files;
}

// The fuzzers start from these files; each must load, or the fuzzers would start from
// refusals only.
TEST(SeedCorpus, every_kek_seed_loads) {
    const std::vector<fs::path> seeds = Seeds("kek");
    EXPECT_FALSE(seeds.empty());
    for (const fs::path& p : seeds) {
        CalcRecord s;
        EXPECT_NO_THROW(ApplyKekFile(s, ReadKekFile(p))) << p;
    }
}

TEST(SeedCorpus, every_ke9_seed_loads) {
    const std::vector<fs::path> seeds = Seeds("ke9");
    EXPECT_FALSE(seeds.empty());
    for (const fs::path& p : seeds) {
        CalcRecord s;
        EXPECT_NO_THROW(ApplyKe9File(s, ReadKe9File(p, FileParameters::From(s)))) << p;
    }
}

}  // namespace
}  // namespace fermi
