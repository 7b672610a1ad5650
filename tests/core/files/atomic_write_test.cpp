// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/atomic_write.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "calc/errors.h"
#include "files/file_messages.h"

namespace fermi {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void Write(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

struct stat Lstat(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st;
}

// A user and group that own nothing here.
constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

class AtomicWriteTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        dir_ =
            fs::temp_directory_path() / ("fermi-write-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Every name under the folder, links not followed: a write leaves no other file.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(dir_)) {
            names.push_back(fs::relative(e.path(), dir_));
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

// One kind of thing a save's name can stand for: how it is made, the reason a write to it
// is refused (none: it is written), and what must hold afterwards.
struct TargetKind {
    std::string name;
    bool needsRoot;
    std::function<fs::path(const fs::path& dir)> make;
    std::optional<std::string> refusal;
    std::function<void(const fs::path& dir)> check;
};

void PrintTo(const TargetKind& kind, std::ostream* os) {
    *os << kind.name;
}

std::string Reason(int error) {
    return std::strerror(error);
}

const std::string kNewBytes("new\r\n\0bytes\r\n", 13);

std::vector<TargetKind> TargetKinds() {
    return {
        {"regular_writable_file", false,
         [](const fs::path& dir) {
             Write(dir / "run.kek", "an older and longer content");
             ::chmod((dir / "run.kek").c_str(), 0640);
             return dir / "run.kek";
         },
         std::nullopt,
         [](const fs::path& dir) {
             EXPECT_EQ(Contents(dir / "run.kek"), kNewBytes);
             EXPECT_EQ(fs::status(dir / "run.kek").permissions(),
                       fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
         }},
        {"read_only_file", false,
         [](const fs::path& dir) {
             Write(dir / "run.kek", "old");
             ::chmod((dir / "run.kek").c_str(), 0444);
             return dir / "run.kek";
         },
         Reason(EACCES),
         [](const fs::path& dir) {
             EXPECT_EQ(Contents(dir / "run.kek"), "old");
             EXPECT_EQ(Lstat(dir / "run.kek").st_mode & 07777, 0444u);
         }},
        {"directory", false,
         [](const fs::path& dir) {
             fs::create_directories(dir / "run.kek" / "inside");
             return dir / "run.kek";
         },
         Reason(EISDIR),
         [](const fs::path& dir) { EXPECT_TRUE(fs::is_directory(dir / "run.kek" / "inside")); }},
        {"fifo", false,
         [](const fs::path& dir) {
             EXPECT_EQ(::mkfifo((dir / "pipe").c_str(), 0666), 0);
             return dir / "pipe";
         },
         std::string(kReasonNotRegularFile),
         [](const fs::path& dir) { EXPECT_TRUE(S_ISFIFO(Lstat(dir / "pipe").st_mode)); }},
        {"device_node", true,
         [](const fs::path& dir) {
             // The null device, made here so that no device of the system is at stake.
             EXPECT_EQ(::mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
             return dir / "null";
         },
         std::string(kReasonNotRegularFile),
         [](const fs::path& dir) {
             const struct stat st = Lstat(dir / "null");
             EXPECT_TRUE(S_ISCHR(st.st_mode));
             EXPECT_EQ(st.st_rdev, makedev(1, 3));
         }},
        {"symlink_to_regular_file", false,
         [](const fs::path& dir) {
             Write(dir / "real.txt", "old");
             fs::create_symlink(dir / "real.txt", dir / "link.txt");
             return dir / "link.txt";
         },
         std::nullopt,
         [](const fs::path& dir) {
             EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
             EXPECT_EQ(Contents(dir / "real.txt"), kNewBytes);
         }},
        {"symlink_to_fifo", false,
         [](const fs::path& dir) {
             EXPECT_EQ(::mkfifo((dir / "pipe").c_str(), 0666), 0);
             fs::create_symlink("pipe", dir / "out.txt");
             return dir / "out.txt";
         },
         std::string(kReasonNotRegularFile),
         [](const fs::path& dir) {
             EXPECT_TRUE(fs::is_symlink(dir / "out.txt"));
             EXPECT_TRUE(S_ISFIFO(Lstat(dir / "pipe").st_mode));
         }},
        {"dangling_symlink", false,
         [](const fs::path& dir) {
             fs::create_symlink("later.txt", dir / "link.txt");
             return dir / "link.txt";
         },
         std::nullopt,
         [](const fs::path& dir) {
             EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
             EXPECT_EQ(Contents(dir / "later.txt"), kNewBytes);
         }},
        {"file_in_missing_folder", false,
         [](const fs::path& dir) { return dir / "missing" / "run.kek"; }, Reason(ENOENT),
         [](const fs::path& dir) { EXPECT_TRUE(fs::is_empty(dir)); }},
        {"other_users_file_in_sticky_folder", true,
         [](const fs::path& dir) {
             fs::create_directory(dir / "shared");
             ::chmod((dir / "shared").c_str(), 01777);
             Write(dir / "shared" / "run.kek", "theirs");
             EXPECT_EQ(::chown((dir / "shared" / "run.kek").c_str(), kOtherUser, kOtherGroup), 0);
             ::chmod((dir / "shared" / "run.kek").c_str(), 0666);
             return dir / "shared" / "run.kek";
         },
         Reason(EPERM),
         [](const fs::path& dir) {
             EXPECT_EQ(Contents(dir / "shared" / "run.kek"), "theirs");
             EXPECT_EQ(Lstat(dir / "shared" / "run.kek").st_uid, kOtherUser);
         }},
        {"other_users_shared_file_in_plain_folder", true,
         [](const fs::path& dir) {
             Write(dir / "run.kek", "theirs");
             EXPECT_EQ(::chown((dir / "run.kek").c_str(), kOtherUser, kOtherGroup), 0);
             ::chmod((dir / "run.kek").c_str(), 0666);
             return dir / "run.kek";
         },
         std::nullopt,
         [](const fs::path& dir) {
             EXPECT_EQ(Contents(dir / "run.kek"), kNewBytes);
             const struct stat st = Lstat(dir / "run.kek");
             EXPECT_EQ(st.st_uid, kOtherUser);
             EXPECT_EQ(st.st_gid, kOtherGroup);
             EXPECT_EQ(st.st_mode & 07777, 0666u);
         }},
    };
}

class AtomicWriteTargetTest : public AtomicWriteTest,
                              public testing::WithParamInterface<TargetKind> {};

TEST_P(AtomicWriteTargetTest, writes_a_regular_file_and_refuses_what_it_would_replace) {
    const TargetKind& kind = GetParam();
    if (kind.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "needs root to make the target";
    const fs::path target = kind.make(dir_);
    const std::vector<std::string> before = Names();
    if (kind.refusal) {
        try {
            WriteFileAtomically(target, kNewBytes);
            ADD_FAILURE() << "written";
        } catch (const EFCreateError& e) {
            EXPECT_EQ(std::string(e.what()), EFCreateError(target, *kind.refusal).what());
        }
        EXPECT_EQ(Names(), before);
    } else {
        EXPECT_NO_THROW(WriteFileAtomically(target, kNewBytes));
        for (const std::string& name : Names()) EXPECT_FALSE(name.ends_with(".tmp")) << name;
    }
    kind.check(dir_);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AtomicWriteTargetTest, testing::ValuesIn(TargetKinds()),
                         [](const testing::TestParamInfo<TargetKind>& info) {
                             return info.param.name;
                         });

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
    try {
        WriteFileAtomically(target, std::string(5000, 'x'));
        ADD_FAILURE() << "written";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(std::string(e.what()), EFCreateError(target, Reason(EFBIG)).what());
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(Contents(target), "the old result");
    EXPECT_EQ(Names(), std::vector<std::string>{"run.txt"});
}

}  // namespace
}  // namespace fermi
