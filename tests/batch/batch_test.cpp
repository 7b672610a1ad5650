// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ext/stdio_filebuf.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>

#include "batch/batch_files.h"
#include "batch/batch_options.h"
#include "batch/batch_output.h"
#include "batch/batch_run.h"
#include "core/calc/calc_record.h"
#include "core/calc/errors.h"
#include "core/calc/messages.h"
#include "core/commands/run_command.h"
#include "core/files/file_errors.h"
#include "core/files/file_messages.h"
#include "core/files/result_file.h"

namespace fermi::batch {
namespace {

TEST(BatchOptions, species_preset_the_first_energies_and_explicit_values_win) {
    Options o = ParseOptions(
        {"--condition", "4", "--donor", "P", "--acceptor=In", "--ed2", "80", "--nd2", "2e15"});
    const RunInputs t = RequestOf(o).inputs;
    EXPECT_EQ(t.dopants, (DopantTexts{"45", "1e16", "80", "2e15", "160", "1e15", "100", "1e15"}));
    EXPECT_EQ(t.selections.condition, 4);
    EXPECT_EQ(RequestOf(ParseOptions({"--donor", "As", "--ed1", "50"})).inputs.dopants[0], "50");
    EXPECT_EQ(RequestOf(ParseOptions({"--donor", "As"})).inputs.dopants[0], "54");
}

TEST(BatchOptions, refuses_bad_options) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--from"},
                                               {"--frobnicate"},
                                               {"--load", "run.txt"},
                                               {"--load", "kek"},
                                               {"--load", "a.kek", "--condition", "2"},
                                               {"--load", "a.ke9", "--to", "20"},
                                               {"--export"}}) {
        EXPECT_THROW(ParseOptions(args), std::invalid_argument) << args[0];
    }
    // A choice the request's rules refuse, named by its option.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--condition", "7"}, {"--donor", "B"}, {"--acceptor", "Sb"}}) {
        EXPECT_THROW(RequestOf(ParseOptions(args)), RequestRefused) << args[0];
    }
}

TEST(BatchRun, refusals_exit_2_with_the_message) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{
             {{"--to", "1000.2"}, "終了温度は1000(K)までの間で設定してください"},
             {{"--nd1", "lots"}, "'lots' は浮動小数点数ではありません"},
             {{"--nd1", "1e303"}, "ＮＤ１が大きすぎて計算できません"},
             {{"--nd1", "-1e16"}, "ＮＤ１は０以上の値です"},
             {{"--condition", "6", "--ea1", "45", "--na1", "-1e15"}, "ＮＡ１は０以上の値です"},
             {{"--from", "1", "--to", "1000", "--step", "0.001"}, "100000"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(batch::Run(ParseOptions(c.args), out, err), 2);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_TRUE(out.str().empty());
    }
}

TEST(BatchRun, all_rows_prints_every_recorded_row) {
    std::ostringstream out, err;
    ASSERT_EQ(batch::Run(ParseOptions({"--to", "700", "--step", "10", "--all-rows"}), out, err), 0);
    const std::string text = out.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 70);
    EXPECT_NE(err.str().find("電子 n型"), std::string::npos);
}

TEST(BatchOptions, load_takes_either_result_file_by_its_extension_in_any_case) {
    EXPECT_EQ(ResultFileFormOf("dir.v2/run.KEK"), ResultFileForm::Kek);
    EXPECT_EQ(ResultFileFormOf("run.ke9"), ResultFileForm::Ke9);
    EXPECT_EQ(ResultFileFormOf("run.ke9/x"), std::nullopt);
    const Options o = ParseOptions({"--load", "a.kek", "--save-kek=b.kek", "--save-ke9", "c.ke9",
                                    "--export", "d.txt", "--all-rows"});
    EXPECT_EQ(o.load, "a.kek");
    EXPECT_EQ(o.saveKek, "b.kek");
    EXPECT_EQ(o.saveKe9, "c.ke9");
    EXPECT_EQ(o.exportFile, "d.txt");
}

// A folder of its own for the files of one test.
class BatchFilesTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        dir_ = std::filesystem::temp_directory_path() /
               ("fermi-batch-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    int RunBatch(const std::vector<std::string>& args) {
        out_.str("");
        err_.str("");
        return batch::Run(ParseOptions(args), out_, err_);
    }

    std::filesystem::path dir_;
    std::ostringstream out_, err_;
};

TEST_F(BatchFilesTest, loading_a_condition_without_species_records_the_selected_sb_and_b) {
    // Condition 2 selects its button, whose action records the species buttons selected
    // since start-up; condition 1's button is selected already and runs nothing.
    Write("c2.ke9",
          "39\r\n1E16\r\n0\r\n0\r\n45\r\n1E15\r\n0\r\n0\r\n2\r\n10\r\n12\r\n1\r\n1\r\n0\r\n0\r\n");
    Write("c1.ke9",
          "39\r\n1E16\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n10\r\n12\r\n1\r\n1\r\n0\r\n0\r\n");
    ASSERT_EQ(RunBatch({"--load", Path("c2.ke9"), "--save-ke9", Path("c2-again.ke9")}), 0);
    EXPECT_EQ(Read("c2-again.ke9").substr(Read("c2-again.ke9").size() - 6), "1\r\n1\r\n");
    ASSERT_EQ(RunBatch({"--load", Path("c1.ke9"), "--save-ke9", Path("c1-again.ke9")}), 0);
    EXPECT_EQ(Read("c1-again.ke9"), Read("c1.ke9"));
    EXPECT_TRUE(out_.str().empty());  // rows are not printed when files are written
}

TEST_F(BatchFilesTest, a_refused_file_prints_the_window_message_and_exits_2) {
    Write("cut.kek", "header\r\n39\r\n1E16\r\n");
    EXPECT_EQ(RunBatch({"--load", Path("cut.kek"), "--export", Path("out.txt")}), 2);
    EXPECT_EQ(err_.str(), FormatFileMessage(kMsgFileMissingLine.ja, Path("cut.kek"), 4) + "\n");
    EXPECT_FALSE(std::filesystem::exists(Path("out.txt")));
    EXPECT_EQ(RunBatch({"--load", Path("none.ke9")}), 2);
    EXPECT_EQ(err_.str(), FormatMessage(kMsgCannotOpen, Path("none.ke9")) + "\n");
    Write("empty.ke9", "");
    EXPECT_EQ(RunBatch({"--load", Path("empty.ke9")}), 2);
    EXPECT_EQ(err_.str(), FormatFileMessage(kMsgFileMissingLine.ja, Path("empty.ke9"), 1) + "\n");
    // A FIFO is refused at once instead of waiting for a writer.
    ASSERT_EQ(::mkfifo(Path("fifo.ke9").c_str(), 0600), 0);
    EXPECT_EQ(RunBatch({"--load", Path("fifo.ke9")}), 2);
    EXPECT_EQ(err_.str(), FormatMessage(kMsgNotRegularFile, Path("fifo.ke9")) + "\n");
}

// A file holding what the Run refuses is refused as the window refuses it, naming the
// file and the line; nothing is computed or written.
TEST_F(BatchFilesTest, a_file_the_run_would_refuse_is_refused_naming_its_line) {
    const std::string ke9 =
        "39\r\n1E16\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n10\r\n12\r\n1\r\n1\r\n1\r\n1\r\n";
    auto line = [&](int number, const std::string& text) {
        std::string bytes = ke9;
        std::size_t at = 0;
        for (int i = 1; i < number; ++i) at = bytes.find("\r\n", at) + 2;
        return bytes.replace(at, bytes.find("\r\n", at) - at, text);
    };
    struct Case {
        std::string name, bytes;
        std::string_view message;
        int line;
    };
    const Case cases[] = {
        {"end.ke9", line(11, "5000"), kMsgFileEndAbove1000K.ja, 11},
        {"energy.ke9", line(1, "-500"), kMsgFileEnergyNotPositive.ja, 1},
        {"negative.ke9", line(2, "-1E16"), kMsgFileConcentrationNegative.ja, 2},
        {"step.ke9", line(12, "0"), kMsgFileStepNotPositive.ja, 12},
        {"long.ke9", line(2, "1E" + std::string(600, '0') + "16"), kMsgFileLineTooLong.ja, 2},
        // 12 K down to 10 K by -1 K, with its three rows.
        {"down.kek",
         "%\r\n39\r\n1E16\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n12\r\n10\r\n-1\r\n1\r\n1\r\n1\r\n"
         "12 1 1 0\r\n11 1 1 0\r\n10 1 1 0\r\n",
         kMsgFileStepNotPositive.ja, 13},
    };
    for (const Case& c : cases) {
        Write(c.name, c.bytes);
        EXPECT_EQ(RunBatch({"--load", Path(c.name), "--export", Path("out.txt")}), 2) << c.name;
        EXPECT_EQ(err_.str(), FormatFileMessage(c.message, Path(c.name), c.line) + "\n");
        EXPECT_TRUE(out_.str().empty()) << c.name;
        EXPECT_FALSE(std::filesystem::exists(Path("out.txt"))) << c.name;
    }
}

// Standard output that cannot be written gives the system's own reason for it: a stream
// over a FILE whose descriptor was closed, as std::cout is with ">&-".
TEST(BatchFiles, standard_output_that_is_closed_gives_the_systems_reason) {
    for (const std::size_t size : {std::size_t{100}, std::size_t{1} << 20}) {
        FILE* file = ::fopen("/dev/null", "w");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(::close(::fileno(file)), 0);
        {
            __gnu_cxx::stdio_filebuf<char> buffer(file, std::ios::out);
            std::ostream out(&buffer);
            std::ostringstream err;
            try {
                WriteOutput("-", std::string(size, 'x'), out, err);
                ADD_FAILURE() << "written";
            } catch (const FileCreateError& e) {
                EXPECT_EQ(std::string(e.what()), FileCreateError("-", std::strerror(EBADF)).what())
                    << size;
            }
        }
        ::fclose(file);
    }
}

// Where the outputs go, by what their names stand for, and what a failure reports. Paths
// are in the test's folder; "{}" stands for it.
struct OutputCase {
    std::string name;
    bool needsRoot;
    std::function<void(const std::filesystem::path& dir)> make;  // what is there before
    std::vector<std::string> args;
    int status;
    std::string out;  // standard output, exactly
    std::string err;  // standard error, exactly; "" when the run succeeds (summary only)
    std::function<void(const std::filesystem::path& dir)> check;
};

void PrintTo(const OutputCase& c, std::ostream* os) {
    *os << c.name;
}

// The rows of the text export for 10 K to 12 K by 1 K, CR LF after each.
const std::string kExportRows =
    "10.0 1.1488974131 4420509295560.34 0\r\n11.0 1.1486614513 37119785592741.9 0\r\n";

std::string Reason(int error) {
    return std::strerror(error);
}

std::string Created(const std::filesystem::path& path, int error) {
    return FileCreateError(path.string(), Reason(error)).what();
}

bool Exists(const std::filesystem::path& p) {
    return std::filesystem::exists(std::filesystem::symlink_status(p));
}

std::vector<OutputCase> OutputCases() {
    namespace fs = std::filesystem;
    const std::vector<std::string> run{"--to", "12", "--step", "1"};
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), run.begin(), run.end());
        return more;
    };
    auto nothing = [](const fs::path&) {};
    return {
        {"dash_is_standard_output", false, nothing, with({"--export", "-"}), 0, kExportRows, "",
         [](const fs::path&) { EXPECT_FALSE(Exists("-")); }},
        {"dev_stdout_is_standard_output", false, nothing, with({"--export", "/dev/stdout"}), 0,
         kExportRows, "", [](const fs::path&) { EXPECT_TRUE(fs::is_symlink("/dev/stdout")); }},
        {"a_fifo_is_written_into", false,
         [](const fs::path& dir) { ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0666), 0); },
         with({"--export", "{}/pipe"}), 0, "", "",
         [](const fs::path& dir) { EXPECT_TRUE(fs::is_fifo(dir / "pipe")); }},
        {"a_null_device_is_written_into", true,
         [](const fs::path& dir) {
             ASSERT_EQ(::mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
         },
         with({"--export", "{}/null"}), 0, "", "",
         [](const fs::path& dir) { EXPECT_TRUE(fs::is_character_file(dir / "null")); }},
        {"a_full_device_fails_with_the_reason", true,
         [](const fs::path& dir) {
             ASSERT_EQ(::mknod((dir / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
         },
         with({"--export", "{}/full"}), 2, "", "{full: ENOSPC}",
         [](const fs::path& dir) { EXPECT_TRUE(fs::is_character_file(dir / "full")); }},
        {"a_read_only_file_is_refused", false,
         [](const fs::path& dir) {
             std::ofstream(dir / "old.txt") << "old";
             fs::permissions(dir / "old.txt", fs::perms::owner_read);
         },
         with({"--export", "{}/old.txt"}), 2, "", "{old.txt: EACCES}",
         [](const fs::path& dir) {
             std::ifstream in(dir / "old.txt");
             std::string text;
             in >> text;
             EXPECT_EQ(text, "old");
         }},
        {"a_file_that_cannot_be_created_exits_2", false, nothing,
         with({"--export", "{}/missing/run.txt"}), 2, "", "{missing/run.txt: ENOENT}",
         [](const fs::path&) {}},
        {"a_target_that_would_be_refused_stops_every_output_before_any_is_written", false,
         [](const fs::path& dir) { fs::create_directory(dir / "folder"); },
         with(
             {"--save-kek", "{}/a.kek", "--save-ke9", "{}/folder", "--export", "{}/missing/c.txt"}),
         2, "", "{folder: EISDIR}",
         [](const fs::path& dir) {
             EXPECT_FALSE(fs::exists(dir / "a.kek"));
             EXPECT_TRUE(fs::is_directory(dir / "folder"));
         }},
        {"a_failure_after_a_written_file_names_it", true,
         [](const fs::path& dir) {
             ASSERT_EQ(::mknod((dir / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
         },
         with({"--save-kek", "{}/a.kek", "--save-ke9", "{}/b.ke9", "--export", "{}/full"}), 2, "",
         "{full: ENOSPC}already written: {}/a.kek\nalready written: {}/b.ke9\n",
         [](const fs::path& dir) {
             EXPECT_TRUE(fs::exists(dir / "a.kek"));
             EXPECT_TRUE(fs::exists(dir / "b.ke9"));
         }},
    };
}

// Replaces "{}" with the folder and "{name: ERRNO}" with the line of the creation error.
std::string Expand(std::string text, const std::filesystem::path& dir) {
    const std::map<std::string, int> errors{
        {"ENOSPC", ENOSPC}, {"EACCES", EACCES}, {"ENOENT", ENOENT}, {"EISDIR", EISDIR}};
    for (std::size_t at; (at = text.find("{", 0)) != std::string::npos;) {
        const std::size_t end = text.find('}', at);
        const std::string inside = text.substr(at + 1, end - at - 1);
        std::string replacement = dir.string();
        if (const std::size_t colon = inside.find(": "); colon != std::string::npos) {
            replacement =
                Created(dir / inside.substr(0, colon), errors.at(inside.substr(colon + 2))) + "\n";
        }
        text.replace(at, end - at + 1, replacement);
    }
    return text;
}

class BatchOutputTest : public BatchFilesTest, public testing::WithParamInterface<OutputCase> {};

TEST_P(BatchOutputTest, writes_each_kind_of_output_as_a_user_expects) {
    const OutputCase& c = GetParam();
    if (c.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "needs root to make the device";
    c.make(dir_);
    std::vector<std::string> args;
    for (const std::string& a : c.args) args.push_back(Expand(a, dir_));
    // A FIFO's reader, as the user's other program would be; the rows fit in the pipe.
    const int reader = std::filesystem::is_fifo(dir_ / "pipe")
                           ? ::open((dir_ / "pipe").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)
                           : -1;
    const int status = RunBatch(args);
    if (reader >= 0) {
        std::string piped;
        char buffer[4096];
        for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) piped.append(buffer, n);
        ::close(reader);
        EXPECT_EQ(piped, kExportRows);
    }
    EXPECT_EQ(status, c.status) << err_.str();
    EXPECT_EQ(out_.str(), c.out);
    if (c.status == 0) {
        EXPECT_EQ(err_.str(), "verdict: 電子 n型\nrows recorded: 3, rows exported: 2\n");
    } else {
        EXPECT_EQ(err_.str(), Expand(c.err, dir_));
    }
    c.check(dir_);
}

INSTANTIATE_TEST_SUITE_P(Outputs, BatchOutputTest, testing::ValuesIn(OutputCases()),
                         [](const auto& info) { return info.param.name; });

// A stream buffer that fails every write: by throwing what it is given, or (with nothing
// to throw) by refusing the bytes as a full disk does.
class FailingBuffer : public std::streambuf {
  public:
    explicit FailingBuffer(std::function<void()> fail) : fail_(std::move(fail)) {}

  protected:
    int_type overflow(int_type) override {
        if (fail_) fail_();
        return traits_type::eof();
    }

  private:
    std::function<void()> fail_;
};

// Whatever stops the run, it ends with the message and status 2, never with an abort.
TEST(BatchRun, every_failure_prints_its_message_and_exits_2) {
    struct Case {
        const char* name;
        std::function<void()> fail;
        std::string message;
    };
    const std::vector<Case> cases{
        {"rows refused by standard output", nullptr, "fermicalc-batch: 標準出力に書き込めません"},
        {"a runtime error", [] { throw std::runtime_error("disk on fire"); },
         "fermicalc-batch: disk on fire"},
        {"no memory", [] { throw std::bad_alloc(); }, "fermicalc-batch: std::bad_alloc"},
        {"something that is no exception", [] { throw 42; }, "fermicalc-batch: unknown error"},
    };
    for (const Case& c : cases) {
        FailingBuffer buffer(c.fail);
        std::ostream out(&buffer);
        if (c.fail) out.exceptions(std::ios::badbit);  // let the buffer's exception through
        std::ostringstream err;
        int status = -1;
        try {
            status = batch::Run(ParseOptions({"--to", "12", "--step", "1"}), out, err);
        } catch (...) {
            ADD_FAILURE() << c.name << ": an exception left the run";
        }
        EXPECT_EQ(status, 2) << c.name;
        EXPECT_EQ(err.str().substr(0, c.message.size()), c.message) << c.name << ": " << err.str();
    }
}

}  // namespace
}  // namespace fermi::batch

namespace fermi::batch {
namespace {

std::string Output(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    EXPECT_EQ(batch::Run(ParseOptions(args), out, err), 0) << err.str();
    return out.str();
}

// The analyses print what the window's pages show, instead of the rows: each option its
// section, in text or json, refused where it would be ignored.
TEST(BatchAnalysis, prints_the_regions_fits_and_model_asked_for) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> contains;
    };
    const std::vector<Case> cases{
        {"regimes_of_the_start_up_run",
         {"--regimes"},
         {"regimes: net doping |ND - NA| 1E22 m^-3, majority carrier n, rows 10.00 K to 699.80 K\n"
          "freeze_out: 10.00 K (range start) to 119.38 K\n"
          "extrinsic: 119.38 K to 617.99 K\n"
          "intrinsic: 673.93 K to 699.80 K (range end)\n"}},
        {"a_range_in_freeze_out_says_what_it_does_not_reach",
         {"--to", "40", "--regimes"},
         {"extrinsic: not reached (above the range, which ends at 39.80 K)\n"}},
        {"exact_compensation_defines_no_region",
         {"--nd1", "1e15", "--na1", "1e15", "--ea1", "45", "--regimes", "--fit"},
         {"regimes: none: the net doping |ND - NA| is 0",
          "fit: none: the regions are not defined"}},
        {"compensated_fit_with_the_factor_of_two_and_the_crossover",
         {"--nd1", "1e16", "--na1", "1e15", "--ea1", "45", "--fit"},
         {"fit compensated: ln(n T^-3/2) against 1/T",
          "slope energy 38.8987 meV = dE, dE 38.8987 meV",
          "fit crossover: n reaches the compensating density at 53.9"}},
        {"fit_in_json_names_its_units",
         {"--fit", "--format", "json"},
         {"\"uncompensated\": {\"fitted\": \"ln(n T^-3/4)\"", "\"delta_E_meV\": 38.92",
          "\"compensated\": null", "\"input_energies_meV\": {\"ND1\": 39}"}},
        {"model_in_cubic_centimetres",
         {"--model", "--density-unit", "cm3"},
         {"ni at 300 K: model 6.1778E9 cm^-3", "(the paper quotes 9.65E9)",
          "T_K Eg_eV Nc_cm3 Nv_cm3 ni_cm3 ni_measured_cm3\n",
          "300 1.12452 2.85514E19 1.02388E19 6.1778E9 9.69557E9\n"}},
        {"regimes_in_json",
         {"--regimes", "--format", "json"},
         {"\"regimes\": {\"status\": \"found\", \"net_doping_m3\": 1E22",
          "\"freeze_out\": {\"place\": \"in range\", \"low_T_K\": 10, \"low_is_boundary\": false"}},
    };
    for (const Case& c : cases) {
        const std::string out = Output(c.args);
        for (const std::string& text : c.contains)
            EXPECT_NE(out.find(text), std::string::npos) << c.name << ":\n" << out;
    }
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--regimes", "--export", "-"},
                                               {"--fit", "--all-rows"},
                                               {"--model", "--diagnostics"},
                                               {"--regimes", "--format", "csv"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(batch::Run(ParseOptions(args), out, err), 2) << args[0] << ' ' << args[1];
        EXPECT_NE(err.str().find(args[0]), std::string::npos) << err.str();
        EXPECT_TRUE(out.str().empty());
    }
}

TEST_F(BatchFilesTest, a_loaded_result_gives_the_regions_of_its_run) {
    ASSERT_EQ(
        RunBatch({"--nd1", "1e16", "--na1", "1e15", "--ea1", "45", "--save-kek", Path("run.kek")}),
        0);
    ASSERT_EQ(RunBatch({"--nd1", "1e16", "--na1", "1e15", "--ea1", "45", "--regimes", "--fit"}), 0);
    const std::string calculated = out_.str();
    // The load leaves the concentrations in cm^-3, as typed; the analysis must see the same
    // net doping as the Run's m^-3 values.
    ASSERT_EQ(RunBatch({"--load", Path("run.kek"), "--regimes", "--fit"}), 0);
    EXPECT_EQ(out_.str(), calculated);
}

TEST(BatchFormats, csv_and_json_name_the_fields_of_the_same_rows) {
    const std::vector<std::string> range{"--from", "300", "--to", "300.2", "--diagnostics"};
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), range.begin(), range.end());
        return Output(more);
    };
    EXPECT_EQ(with({}),
              "300.0 0.9186616606 9.96855152148887E21 3828560976.73463 51 99404800 1 1 "
              "0.996855152148494 - - - 11 9.99990109932767E21 1.43865217935576E-14 0 0\n");
    EXPECT_EQ(with({"--format", "csv"}),
              "T_K,Ef_eV_above_Ev,n_m3,p_m3,evaluations,imbalance_m3,converged,boltzmann,ionised_"
              "nd1,ionised_nd2,"
              "ionised_na1,ionised_na2,exact_evaluations,sensitivity_m3,ef_uncertainty_kT,"
              "uncertain,ef_uncertainty_capped\n"
              "300.0,0.9186616606,9.96855152148887E21,3828560976.73463,51,99404800,true,true,"
              "0.996855152148494,,,,11,9.99990109932767E21,1.43865217935576E-14,false,false\n");
    const std::string json = with({"--format", "json"});
    EXPECT_NE(json.find("\"carrier\": \"電子\""), std::string::npos);
    EXPECT_NE(json.find("{\"T_K\": 300.0, \"Ef_eV_above_Ev\": 0.9186616606, "
                        "\"n_m3\": 9.96855152148887E21, \"p_m3\": 3828560976.73463, "
                        "\"evaluations\": 51"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"ionised_nd2\": null"), std::string::npos);
}

// Whether a text is one json value and nothing else (RFC 8259: no INF, NAN or other bare
// word but true, false and null).
class JsonChecker {
  public:
    static bool Valid(std::string_view text) {
        JsonChecker c{text};
        return c.Value() && (c.Space(), c.at_ == text.size());
    }

  private:
    explicit JsonChecker(std::string_view t) : t_(t) {}
    void Space() {
        while (at_ < t_.size() && std::strchr(" \t\n\r", t_[at_])) ++at_;
    }
    bool Eat(char c) {
        Space();
        if (at_ < t_.size() && t_[at_] == c) return ++at_, true;
        return false;
    }
    bool Word(std::string_view w) {
        if (t_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }
    bool Digits() {
        const std::size_t from = at_;
        while (at_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[at_]))) ++at_;
        return at_ > from;
    }
    bool Number() {
        if (at_ < t_.size() && t_[at_] == '-') ++at_;
        if (at_ < t_.size() && t_[at_] == '0') {
            ++at_;
        } else if (!Digits()) {
            return false;
        }
        if (at_ < t_.size() && t_[at_] == '.' && (++at_, !Digits())) return false;
        if (at_ < t_.size() && (t_[at_] == 'e' || t_[at_] == 'E')) {
            ++at_;
            if (at_ < t_.size() && (t_[at_] == '+' || t_[at_] == '-')) ++at_;
            if (!Digits()) return false;
        }
        return true;
    }
    bool String() {
        if (!Eat('"')) return false;
        while (at_ < t_.size() && t_[at_] != '"') {
            if (static_cast<unsigned char>(t_[at_]) < 0x20) return false;
            at_ += t_[at_] == '\\' ? 2 : 1;
        }
        return Eat('"');
    }
    template <typename Member>
    bool Sequence(char close, Member member) {
        if (Eat(close)) return true;
        do {
            if (!member()) return false;
        } while (Eat(','));
        return Eat(close);
    }
    bool Value() {
        Space();
        if (at_ >= t_.size()) return false;
        switch (t_[at_]) {
            case '{':
                ++at_;
                return Sequence('}', [this] { return String() && Eat(':') && Value(); });
            case '[':
                ++at_;
                return Sequence(']', [this] { return Value(); });
            case '"':
                return String();
            default:
                return Word("true") || Word("false") || Word("null") || Number();
        }
    }
    std::string_view t_;
    std::size_t at_ = 0;
};

TEST(BatchFormats, json_checker_refuses_what_json_readers_refuse) {
    EXPECT_TRUE(JsonChecker::Valid("{\"a\": [1, -0.5, 2E16, 1e-5, null, true, \"x\"]}"));
    for (const char* bad : {"{\"a\": INF}", "{\"a\": NAN}", "{\"a\": -INF}", "[.5]", "[1,]",
                            "{\"a\": 1} x", "[Infinity]"}) {
        EXPECT_FALSE(JsonChecker::Valid(bad)) << bad;
    }
}

// Every json output writes null for a value that is not a finite number: the rows, the
// diagnostics, the reference rows, the analyses.
TEST(BatchFormats, json_writes_null_for_every_value_that_is_not_a_finite_number) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    CalcRecord s;
    RunInputs inputs;
    inputs.end = "12";
    inputs.step = "1";
    ASSERT_EQ(RunCalculation(s, inputs), nullptr);
    // Values no Run records, as a damaged record could hold them.
    s.ElectronColumn.Element(0) = "INF";
    s.HoleColumn.Element(1) = "NAN";
    s.Diagnostics[0].ChargeImbalance = kInf;
    s.Diagnostics[0].Sensitivity = -kInf;
    s.Diagnostics[0].FermiUncertainty = kNaN;
    s.Diagnostics[1].IonisedFraction[0] = kInf;
    for (bool cm3 : {false, true}) {
        std::ostringstream out;
        WriteRows(out, s, OutputChoice{Format::Json, true, true, cm3}, MajorityCarrier(s));
        const std::string json = out.str();
        EXPECT_TRUE(JsonChecker::Valid(json)) << json;
        EXPECT_EQ(json.find("INF"), std::string::npos) << json;
        EXPECT_EQ(json.find("NAN"), std::string::npos) << json;
        EXPECT_NE(json.find(cm3 ? "\"n_cm3\": null" : "\"n_m3\": null"), std::string::npos);
        EXPECT_NE(json.find("\"ef_uncertainty_kT\": null"), std::string::npos);
    }
    ReferenceResult r;
    r.Temperature = {10, kInf};
    r.InverseTemperature = {100, 0};
    r.FermiLevel = {kNaN, 1};
    r.ElectronDensity = {kInf, 1};
    r.HoleDensity = {0, -kInf};
    std::ostringstream reference;
    WriteReferenceRows(reference, r, 2, OutputChoice{Format::Json});
    EXPECT_TRUE(JsonChecker::Valid(reference.str())) << reference.str();
    EXPECT_EQ(reference.str().find("INF"), std::string::npos) << reference.str();
    // The analyses of a real run in every form, and a load's rows without diagnostics.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--regimes", "--fit", "--model", "--format", "json"},
             {"--nd1", "1e15", "--na1", "1e15", "--ea1", "45", "--regimes", "--fit", "--format",
              "json"},
             {"--nd1", "1e-30", "--from", "1", "--to", "3", "--step", "1", "--format", "json",
              "--diagnostics"},
             {"--from", "300", "--to", "301", "--reference", "fermi-dirac", "--format", "json"}}) {
        const std::string json = Output(args);
        EXPECT_TRUE(JsonChecker::Valid(json)) << args[0] << ":\n" << json;
    }
}

TEST(BatchFormats, diagnostics_end_each_row_with_whether_the_uncertainty_is_capped) {
    // Phosphorus in deep freeze-out: at 5 K the tolerance leaves Ef anywhere in the gap, so
    // the bound is Eg/kT; at 8 K it is a number.
    const std::string csv = Output({"--donor", "P", "--from", "5", "--to", "8", "--step", "3",
                                    "--all-rows", "--diagnostics", "--format", "csv"});
    std::istringstream lines(csv);
    std::string header, at5, at8;
    std::getline(lines, header);
    std::getline(lines, at5);
    std::getline(lines, at8);
    EXPECT_EQ(header.substr(header.rfind(',')), ",ef_uncertainty_capped");
    EXPECT_EQ(at5.substr(at5.rfind(',')), ",true");
    EXPECT_EQ(at8.substr(at8.rfind(',')), ",false");
    // Eg/kT at 5 K: 1.17 - 4.73e-4 * 25 / 641 eV over 1.381e-23 * 5 / 1.602e-19 eV.
    const std::string u5 = at5.substr(0, at5.rfind(','));
    const double capped = std::stod(u5.substr(u5.rfind(',', u5.rfind(',') - 1) + 1));
    EXPECT_NEAR(capped, (1.17 - 4.73e-4 * 25 / 641) / (1.381e-23 * 5 / 1.602e-19), 1e-6);
}

// A verdict that rounding decided carries its note: on standard error beside "verdict:",
// and in the json verdict; the start-up run has none.
TEST(BatchRun, notes_a_verdict_that_rounding_decided) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string_view note;
    };
    const std::vector<Case> cases{
        {"exact_compensation",
         {"--nd1", "1e15", "--na1", "1e15", "--ea1", "45", "--to", "20", "--step", "1"},
         kVerdictNoteNetDopingZero.ja},
        {"intrinsic_silicon",
         {"--nd1", "0", "--to", "20", "--step", "1"},
         kVerdictNoteNetDopingZero.ja},
        {"a_trace_of_donors",
         {"--nd1", "1e-30", "--from", "1", "--to", "3", "--step", "1"},
         kVerdictNoteWithinTolerance.ja},
        {"start_up_run", {}, {}},
    };
    for (const Case& c : cases) {
        for (bool json : {false, true}) {
            std::vector<std::string> args = c.args;
            if (json) args.insert(args.end(), {"--format", "json"});
            std::ostringstream out, err;
            ASSERT_EQ(batch::Run(ParseOptions(args), out, err), 0) << c.name;
            const std::size_t verdict = err.str().find("verdict: ");
            ASSERT_NE(verdict, std::string::npos) << c.name;
            const std::string after = err.str().substr(err.str().find('\n', verdict) + 1);
            if (c.note.empty()) {
                EXPECT_EQ(err.str().find("verdict note"), std::string::npos) << c.name;
            } else {
                EXPECT_EQ(after.rfind("verdict note: " + std::string(c.note) + "\n", 0), 0u)
                    << c.name << ": " << err.str();
            }
            if (json) {
                const std::string note =
                    c.note.empty() ? "null" : "\"" + std::string(c.note) + "\"";
                EXPECT_NE(out.str().find("\"note\": " + note + "}"), std::string::npos)
                    << c.name << ": " << out.str().substr(0, 300);
            }
        }
    }
}

TEST(BatchFormats, csv_without_diagnostics_keeps_the_four_columns) {
    const std::string csv = Output({"--to", "700", "--step", "10", "--format", "csv"});
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "T_K,Ef_eV_above_Ev,n_m3,p_m3");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 70);  // header and 69 export rows
    EXPECT_THROW(ParseOptions({"--format", "xml"}), std::invalid_argument);
    EXPECT_THROW(ParseOptions({"--reference", "classical"}), std::invalid_argument);
}

// Every dopant, unit and output option is used or refused: the condition is taken from the
// dopants named, an option the condition or the output does not use is refused with exit
// 2 naming it, and the csv and json fields carry their units.
TEST(BatchOptionUse, each_option_is_used_or_refused_by_name) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string err;                    // a text standard error holds
        std::string out;                    // the start of standard output
        std::vector<std::string> sameAs{};  // arguments printing the same rows, if any
        std::string errAbsent{};            // a text standard error must not hold
    };
    const std::vector<std::string> sweep{"--to", "12", "--step", "1"};
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.end(), sweep.begin(), sweep.end());
        return more;
    };
    const std::vector<Case> cases{
        {"an_acceptor_alone_is_condition_6", with({"--na1", "1e17", "--ea1", "45"}), 0, "正孔 p型",
         "", with({"--condition", "6", "--na1", "1e17", "--ea1", "45"})},
        {"an_acceptor_species_alone_is_condition_6", with({"--acceptor", "B"}), 0, "正孔 p型", "",
         with({"--condition", "6", "--acceptor", "B"})},
        {"donor_and_acceptor_are_condition_2",
         with({"--donor", "P", "--na1", "1e15", "--ea1", "45"}), 0, "", "",
         with({"--condition", "2", "--donor", "P", "--na1", "1e15", "--ea1", "45"})},
        {"both_acceptors_take_the_default_donor_in_condition_3",
         with({"--na1", "1e15", "--ea1", "45", "--na2", "1e15", "--ea2", "100"}), 0, "", "",
         with({"--condition", "3", "--na1", "1e15", "--ea1", "45", "--na2", "1e15", "--ea2",
               "100"})},
        {"no_condition_has_donor_2_alone", with({"--nd2", "1e15", "--ed2", "50"}), 2,
         "ドナー2 だけを使うドーピング条件はありません。--condition", ""},
        {"condition_1_refuses_acceptor_1",
         with({"--condition", "1", "--na1", "1e15", "--ea1", "45"}), 2,
         "--na1 は --condition 1 では使われません", ""},
        {"condition_6_refuses_a_donor_species", with({"--condition", "6", "--donor", "P"}), 2,
         "--donor は --condition 6 では使われません", ""},
        {"a_density_needs_its_energy", with({"--na1", "1e15"}), 2,
         "--na1 にはアクセプター1のエネルギー --ea1 か --acceptor も指定してください", ""},
        {"a_condition_given_presets_the_energy_of_a_density",
         with({"--condition", "2", "--na1", "1e15"}), 0, "", "",
         with({"--condition", "2", "--na1", "1e15", "--ea1", "45"})},
        {"an_energy_needs_its_density", with({"--condition", "4", "--ea2", "100"}), 2,
         "--ea2 にはアクセプター2の濃度 --na2 も指定してください", ""},
        {"step_0", {"--step", "0"}, 2, "--step は 0 より大きい値にしてください", ""},
        {"negative_step", {"--step", "-0.5"}, 2, "--step は 0 より大きい値にしてください", ""},
        {"density_unit_not_for_text_rows", with({"--density-unit", "cm3"}), 2, "--density-unit",
         ""},
        {"format_not_for_files", with({"--format", "csv", "--export", "-"}), 2,
         "--export は常にテキストエクスポートを書きます", ""},
        {"all_rows_not_for_files", with({"--all-rows", "--save-ke9", "-"}), 2, "--all-rows", ""},
        {"csv_in_cm3",
         {"--from", "300", "--to", "300.2", "--format", "csv", "--density-unit", "cm3",
          "--diagnostics"},
         0,
         "",
         "T_K,Ef_eV_above_Ev,n_cm3,p_cm3,evaluations,imbalance_cm3,converged,boltzmann,"
         "ionised_nd1,ionised_nd2,ionised_na1,ionised_na2,exact_evaluations,sensitivity_cm3,"
         "ef_uncertainty_kT,uncertain,ef_uncertainty_capped\n"
         "300.0,0.9186616606,9.96855152148887E15,3828.56097673463,51,99.4048,true,true,"
         "0.996855152148494,,,,11,9.99990109932767E15,1.43865217935576E-14,false,false"},
        {"json_in_cm3",
         {"--from", "300", "--to", "300.2", "--format", "json", "--density-unit", "cm3"},
         0,
         "",
         "{\"verdict\": {\"carrier\": \"電子\", \"type\": \"n型\", \"note\": null},\n "
         "\"diagnostics\": \"not "
         "requested\",\n \"rows\": [\n  {\"T_K\": 300.0, \"Ef_eV_above_Ev\": 0.9186616606, "
         "\"n_cm3\": 9.96855152148887E15, \"p_cm3\": 3828.56097673463}"},
        {"reference_csv_names_its_fields",
         {"--from", "300", "--to", "300.2", "--reference", "boltzmann", "--format", "csv"},
         0,
         "",
         "T_K,1000_over_T_per_K,Ef_eV_above_Ev,n_m3,p_m3\n"
         "300.0,3.33333333333333,0.918661660591399,9.96855152148877E21,3828560976.73467\n"},
        {"reference_json_in_cm3_names_its_statistics",
         {"--from", "300", "--to", "300.2", "--reference", "fermi-dirac", "--format", "json",
          "--density-unit", "cm3"},
         0,
         "",
         "{\"reference\": {\"statistics\": \"fermi-dirac\", \"label\": "
         "\"フェルミ・ディラック\"},\n "
         "\"rows\": [\n  {\"T_K\": 300.0, \"1000_over_T_per_K\": 3.33333333333333, "
         "\"Ef_eV_above_Ev\": 0.918664842931273, \"n_cm3\": 9.96854766357614E15, "
         "\"p_cm3\": 3828.08988770932}\n ]}\n"},
        {"reference_not_for_files", with({"--reference", "boltzmann", "--save-kek", "-"}), 2,
         "--reference は標準出力に出す行にだけ使えます", ""},
        {"reference_not_with_diagnostics", with({"--reference", "boltzmann", "--diagnostics"}), 2,
         "--reference と --diagnostics は一緒に使えません", ""},
        {"reference_not_with_a_load",
         {"--load", "a.ke9", "--reference", "boltzmann"},
         2,
         "--reference は --load とは使えません",
         ""},
        {"rows_short_of_to_name_all_rows", with({}), 0,
         "出力した行は 11.0 K で終わり、--to まで届いていません（テキストエクスポートの行です）。"
         "記録した 3 行すべては --all-rows で出力できます",
         "10.0 1.1488974131 "},
        {"all_rows_reach_to", with({"--all-rows"}), 0, "", "10.0 ", {}, "--to まで届いていません"},
        // The analyses refuse --all-rows, so the note must not send the user there.
        {"analysis_names_no_all_rows",
         with({"--regimes"}),
         0,
         "",
         "regimes: ",
         {},
         "--all-rows で出力できます"},
        {"reference_not_with_an_analysis", with({"--reference", "boltzmann", "--fit"}), 2,
         "--reference は参照解の行を出すオプションです。解析を出す --fit とは使えません", ""},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(batch::Run(ParseOptions(c.args), out, err), c.status) << c.name;
        EXPECT_NE(err.str().find(c.err), std::string::npos) << c.name << ": " << err.str();
        if (!c.errAbsent.empty()) {
            EXPECT_EQ(err.str().find(c.errAbsent), std::string::npos) << c.name;
        }
        EXPECT_EQ(out.str().substr(0, c.out.size()), c.out) << c.name;
        if (c.status != 0) {
            EXPECT_TRUE(out.str().empty()) << c.name;
        }
        if (!c.sameAs.empty()) {
            std::ostringstream sameOut, sameErr;
            ASSERT_EQ(batch::Run(ParseOptions(c.sameAs), sameOut, sameErr), 0) << c.name;
            EXPECT_EQ(out.str(), sameOut.str()) << c.name;
            EXPECT_FALSE(out.str().empty()) << c.name;
        }
    }
    EXPECT_THROW(ParseOptions({"--density-unit", "mm3"}), std::invalid_argument);
}

}  // namespace
}  // namespace fermi::batch

namespace fermi::batch {
namespace {

std::string ParseRefusal(const std::vector<std::string>& args) {
    try {
        ParseOptions(args);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

// A flag takes no value and an option is given once: "--all-rows=no" must not switch the
// flag on, and a repeated option must not silently keep its last value.
TEST(BatchOptions, refuses_a_value_given_to_a_flag_and_a_repeated_option) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases{
        {"all_rows_no", {"--all-rows=no"}, "--all-rows は値を取りません（'--all-rows=no'"},
        {"diagnostics_false", {"--diagnostics=false"}, "--diagnostics は値を取りません"},
        {"regimes_empty", {"--regimes="}, "--regimes は値を取りません"},
        {"fit_yes", {"--fit=yes"}, "--fit は値を取りません"},
        {"model_1", {"--model=1"}, "--model は値を取りません"},
        {"help_1", {"--help=1"}, "--help は値を取りません"},
        {"version_1", {"--version=1"}, "--version は値を取りません"},
        {"a_density_twice", {"--nd1", "1e16", "--nd1", "5e17"}, "--nd1 が 2 回指定されています"},
        {"inline_then_separate", {"--nd1=1e16", "--nd1", "1e16"}, "--nd1 が 2 回指定されています"},
        {"condition_twice", {"--condition", "1", "--condition=2"}, "--condition が 2 回"},
        {"species_twice", {"--donor", "P", "--donor", "As"}, "--donor が 2 回"},
        {"temperature_twice", {"--to", "20", "--to", "30"}, "--to が 2 回"},
        {"an_output_twice", {"--export", "a.txt", "--export", "b.txt"}, "--export が 2 回"},
        {"a_load_twice", {"--load", "a.kek", "--load", "b.kek"}, "--load が 2 回"},
        {"format_twice", {"--format", "csv", "--format", "json"}, "--format が 2 回"},
        {"unit_twice", {"--density-unit", "cm3", "--density-unit=m3"}, "--density-unit が 2 回"},
        {"reference_twice",
         {"--reference", "boltzmann", "--reference=fermi-dirac"},
         "--reference が 2 回"},
        {"a_flag_twice", {"--all-rows", "--all-rows"}, "--all-rows が 2 回"},
        {"help_in_both_spellings", {"-h", "--help"}, "--help が 2 回"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(ParseRefusal(c.args).find(c.message), std::string::npos)
            << c.name << ": " << ParseRefusal(c.args);
    }
    // Each once is fine.
    EXPECT_EQ(ParseRefusal({"--all-rows", "--diagnostics", "--nd1", "1e16", "--ed1=39"}), "");
}

// Two outputs naming one file: the second would replace the first. Refused before anything
// is written, whichever way the two names lead to the file; "{}" stands for the folder.
struct SameFileCase {
    std::string name;
    std::function<void(const std::filesystem::path& dir)> make;
    std::vector<std::string> args;
    bool refused;
};

void PrintTo(const SameFileCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<SameFileCase> SameFileCases() {
    namespace fs = std::filesystem;
    auto nothing = [](const fs::path&) {};
    auto existing = [](const fs::path& dir) { std::ofstream(dir / "same.kek") << "old"; };
    return {
        {"the_same_new_file",
         nothing,
         {"--save-kek", "{}/same.kek", "--export", "{}/same.kek"},
         true},
        {"the_same_existing_file",
         existing,
         {"--save-kek", "{}/same.kek", "--save-ke9", "{}/same.kek"},
         true},
        {"a_new_file_in_two_spellings",
         [](const fs::path& dir) { fs::create_directory(dir / "sub"); },
         {"--save-kek", "{}/same.kek", "--export", "{}/sub/..//./same.kek"},
         true},
        {"a_file_through_a_symbolic_link",
         [existing](const fs::path& dir) {
             existing(dir);
             fs::create_symlink("same.kek", dir / "link.kek");
         },
         {"--save-kek", "{}/link.kek", "--export", "{}/same.kek"},
         true},
        {"a_file_through_a_hard_link",
         [existing](const fs::path& dir) {
             existing(dir);
             fs::create_hard_link(dir / "same.kek", dir / "hard.kek");
         },
         {"--save-kek", "{}/same.kek", "--export", "{}/hard.kek"},
         true},
        {"a_new_file_through_a_dangling_link",
         [](const fs::path& dir) { fs::create_symlink("same.kek", dir / "link.kek"); },
         {"--save-ke9", "{}/link.kek", "--export", "{}/same.kek"},
         true},
        {"a_new_file_through_a_linked_folder",
         [](const fs::path& dir) {
             fs::create_directory(dir / "real");
             fs::create_directory_symlink("real", dir / "alias");
         },
         {"--save-kek", "{}/real/same.kek", "--export", "{}/alias/same.kek"},
         true},
        {"a_missing_folder_in_two_spellings",
         nothing,
         {"--save-kek", "{}/missing/same.kek", "--export", "{}/missing/./same.kek"},
         true},
        {"three_outputs_the_last_two_alike",
         nothing,
         {"--save-kek", "{}/a.kek", "--save-ke9", "{}/b.ke9", "--export", "{}/b.ke9"},
         true},
        {"different_files",
         nothing,
         {"--save-kek", "{}/a.kek", "--save-ke9", "{}/a.ke9", "--export", "{}/a.txt"},
         false},
        {"an_existing_file_and_another",
         existing,
         {"--save-kek", "{}/same.kek", "--export", "{}/other.txt"},
         false},
        // Standard output is written in turn, the .kek file then the export.
        {"standard_output_in_two_spellings",
         nothing,
         {"--save-kek", "-", "--export", "/dev/stdout"},
         false},
    };
}

class BatchSameFileTest : public BatchFilesTest,
                          public testing::WithParamInterface<SameFileCase> {};

TEST_P(BatchSameFileTest, two_outputs_naming_one_file_are_refused_before_writing) {
    const SameFileCase& c = GetParam();
    c.make(dir_);
    auto contents = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_)) {
            if (entry.is_regular_file()) files[entry.path().string()] = Read(entry.path().string());
        }
        return files;
    };
    const auto before = contents();
    std::vector<std::string> args{"--to", "12", "--step", "1"};
    for (const std::string& a : c.args) args.push_back(Expand(a, dir_));
    const int status = RunBatch(args);
    if (!c.refused) {
        EXPECT_EQ(status, 0) << err_.str();
        return;
    }
    EXPECT_EQ(status, 2);
    EXPECT_NE(err_.str().find(" は同じファイルに書き込みます"), std::string::npos) << err_.str();
    EXPECT_EQ(err_.str().find("already written"), std::string::npos) << err_.str();
    EXPECT_EQ(contents(), before);
    EXPECT_TRUE(out_.str().empty());
}

INSTANTIATE_TEST_SUITE_P(Outputs, BatchSameFileTest, testing::ValuesIn(SameFileCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(BatchFilesTest, standard_output_named_twice_gets_both_outputs_in_turn) {
    ASSERT_EQ(RunBatch({"--to", "12", "--step", "1", "--save-ke9", "-", "--export", "/dev/stdout"}),
              0)
        << err_.str();
    EXPECT_EQ(out_.str(),
              "39\r\n1E16\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n10\r\n12\r\n1\r\n1\r\n0\r\n0\r\n" +
                  kExportRows);
}

// The species lines (15 and 16 of a .kek file) as a window would record them: a species
// option records its code whatever the condition, a chosen condition the species selected
// for the kinds it uses (Sb and B since start-up), and the rest stays 0.
struct SpeciesCase {
    const char* name;
    std::vector<std::string> args;
    std::string donorAndAcceptor;  // "" when refused without a file that records it
};

TEST_F(BatchFilesTest, records_the_species_a_window_would_hold) {
    const std::vector<SpeciesCase> cases{
        {"no_options", {}, "0 0"},
        {"condition_1", {"--condition", "1"}, "1 0"},
        {"condition_1_with_sb_and_b",
         {"--condition", "1", "--donor", "Sb", "--acceptor", "B"},
         "1 1"},
        {"condition_1_with_in", {"--condition", "1", "--acceptor", "In"}, "1 4"},
        {"condition_2", {"--condition", "2"}, "1 1"},
        {"condition_2_with_p_and_ga",
         {"--condition", "2", "--donor", "P", "--acceptor", "Ga"},
         "2 3"},
        {"condition_4", {"--condition", "4"}, "1 1"},
        {"condition_6", {"--condition", "6"}, "0 1"},
        {"condition_6_with_as", {"--condition", "6", "--donor", "As"}, "3 1"},
        {"a_donor_species_alone", {"--donor", "P"}, "2 0"},
        {"an_acceptor_alone_is_condition_6", {"--na1", "1e15", "--ea1", "45"}, "0 1"},
        {"donor_and_acceptor_are_condition_2", {"--donor", "As", "--acceptor", "Al"}, "3 2"},
    };
    for (const SpeciesCase& c : cases) {
        std::vector<std::string> args = c.args;
        for (const char* a : {"--to", "12", "--step", "1", "--save-kek"}) args.push_back(a);
        args.push_back(Path("run.kek"));
        ASSERT_EQ(RunBatch(args), 0) << c.name << ": " << err_.str();
        std::istringstream lines(Read("run.kek"));
        std::vector<std::string> line(16);
        for (std::string& l : line) std::getline(lines, l, '\n');
        EXPECT_EQ(line[14] + " " + line[15],
                  c.donorAndAcceptor.substr(0, 1) + "\r " + c.donorAndAcceptor.substr(2) + "\r")
            << c.name;
        // The .ke9 file holds the same two codes at its end.
        args.back() = Path("run.ke9");
        args[args.size() - 2] = "--save-ke9";
        ASSERT_EQ(RunBatch(args), 0) << c.name << ": " << err_.str();
        const std::string ke9 = Read("run.ke9");
        EXPECT_EQ(ke9.substr(ke9.size() - 6),
                  c.donorAndAcceptor.substr(0, 1) + "\r\n" + c.donorAndAcceptor.substr(2) + "\r\n")
            << c.name;
    }
}

TEST(BatchOptionUse, a_species_the_condition_does_not_use_needs_a_file_that_records_it) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--condition", "1", "--acceptor", "B"},
             {"--condition", "1", "--acceptor", "B", "--export", "-"},
             {"--condition", "6", "--donor", "P", "--format", "csv"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(batch::Run(ParseOptions(args), out, err), 2) << args[3];
        EXPECT_NE(err.str().find(args[2] + " は --condition " + args[1] + " では使われません"),
                  std::string::npos)
            << err.str();
        EXPECT_NE(err.str().find("結果を保存するときにだけ指定できます"), std::string::npos)
            << err.str();
        EXPECT_TRUE(out.str().empty());
    }
}

}  // namespace
}  // namespace fermi::batch
