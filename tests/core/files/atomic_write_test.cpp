// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/atomic_write.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "calc/errors.h"
#include "calc/messages.h"

namespace fermi {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class AtomicWriteTest : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("fermi-write-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The names in the folder: a write leaves the target and nothing else.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

TEST_F(AtomicWriteTest, replaces_the_file_with_exactly_the_bytes_and_keeps_its_permissions) {
    const fs::path target = dir_ / "run.kek";
    std::ofstream(target) << "an older and longer content";
    ::chmod(target.c_str(), 0640);
    const std::string bytes("new\r\n\0bytes\r\n", 13);
    WriteFileAtomically(target, bytes);
    EXPECT_EQ(Contents(target), bytes);
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(), std::vector<std::string>{"run.kek"});
}

TEST_F(AtomicWriteTest, writes_through_a_symbolic_link) {
    const fs::path real = dir_ / "real.txt";
    const fs::path link = dir_ / "link.txt";
    std::ofstream(real) << "old";
    fs::create_symlink(real, link);
    WriteFileAtomically(link, "new");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(real), "new");
}

TEST_F(AtomicWriteTest, a_folder_that_does_not_exist_raises_the_file_creation_error) {
    const std::string target = (dir_ / "missing" / "run.kek").string();
    try {
        WriteFileAtomically(target, "bytes");
        FAIL() << "written";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.what(), FormatMessage(kMsgCannotCreate, target));
    }
    EXPECT_TRUE(Names().empty());
}

TEST_F(AtomicWriteTest, a_write_cut_short_leaves_the_old_file_whole_and_no_other_file) {
    const fs::path target = dir_ / "run.txt";
    std::ofstream(target) << "the old result";
    // A file-size limit makes the write fail part-way, as a full disk would.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(WriteFileAtomically(target, std::string(5000, 'x')), EFCreateError);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(Contents(target), "the old result");
    EXPECT_EQ(Names(), std::vector<std::string>{"run.txt"});
}

TEST_F(AtomicWriteTest, a_folder_in_the_place_of_the_file_stays_and_raises_the_error) {
    const fs::path target = dir_ / "run.kek";
    fs::create_directories(target / "inside");
    EXPECT_THROW(WriteFileAtomically(target, "bytes"), EFCreateError);
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_EQ(Names(), std::vector<std::string>{"run.kek"});
}

}  // namespace
}  // namespace fermi
