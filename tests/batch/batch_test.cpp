#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "batch_options.h"
#include "batch_run.h"
#include "calc/messages.h"
#include "files/file_errors.h"
#include "files/file_messages.h"

namespace fermi::batch {
namespace {

TEST(BatchOptions, species_preset_the_first_energies_and_explicit_values_win) {
    Options o = ParseOptions({"--condition", "4", "--donor", "P", "--acceptor=In", "--ed2", "80"});
    const RunTexts t = TextsFor(o);
    EXPECT_EQ(t.dopants, (DopantTexts{"45", "1e16", "80", "2e15", "160", "1e15", "100", "1e15"}));
    EXPECT_FALSE(t.RadioButton1Selected);
    EXPECT_EQ(TextsFor(ParseOptions({"--donor", "As", "--ed1", "50"})).dopants[0], "50");
    EXPECT_EQ(TextsFor(ParseOptions({"--donor", "As"})).dopants[0], "54");
}

TEST(BatchOptions, refuses_bad_options) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--condition", "7"},
                                               {"--donor", "B"},
                                               {"--acceptor", "Sb"},
                                               {"--from"},
                                               {"--frobnicate"},
                                               {"--load", "run.txt"},
                                               {"--load", "kek"},
                                               {"--load", "a.kek", "--condition", "2"},
                                               {"--load", "a.ke9", "--to", "20"},
                                               {"--export"}}) {
        EXPECT_THROW(ParseOptions(args), std::invalid_argument) << args[0];
    }
}

TEST(BatchRun, refusals_exit_2_with_the_message) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    for (const Case& c :
         std::vector<Case>{{{"--to", "1000.2"}, "終了温度は1000(K)までの間で設定してください"},
                           {{"--nd1", "lots"}, "'lots' は浮動小数点数ではありません"},
                           {{"--step", "0"}, "0 による浮動小数点数除算"},
                           {{"--from", "1", "--to", "1000", "--step", "0.001"}, "100000"}}) {
        TCalcState s;
        std::ostringstream out, err;
        EXPECT_EQ(batch::Run(ParseOptions(c.args), s, out, err), 2);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_TRUE(out.str().empty());
    }
}

TEST(BatchRun, all_rows_prints_every_recorded_row) {
    TCalcState s;
    std::ostringstream out, err;
    ASSERT_EQ(batch::Run(ParseOptions({"--to", "700", "--step", "10", "--all-rows"}), s, out, err),
              0);
    const std::string text = out.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 70);
    EXPECT_NE(err.str().find("電子 n型"), std::string::npos);
}

TEST(BatchOptions, load_takes_either_result_file_by_its_extension_in_any_case) {
    EXPECT_EQ(LoadedForm("dir.v2/run.KEK"), ResultFileForm::Kek);
    EXPECT_EQ(LoadedForm("run.ke9"), ResultFileForm::Ke9);
    EXPECT_EQ(LoadedForm("run.ke9/x"), std::nullopt);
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
        dir_ = std::filesystem::temp_directory_path() /
               ("fermi-batch-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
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
        TCalcState s;
        out_.str("");
        err_.str("");
        return batch::Run(ParseOptions(args), s, out_, err_);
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
    EXPECT_EQ(err_.str(), FormatFileMessage(kMsgFileUnreadable, Path("cut.kek"), 4) + "\n");
    EXPECT_FALSE(std::filesystem::exists(Path("out.txt")));
    EXPECT_EQ(RunBatch({"--load", Path("none.ke9")}), 2);
    EXPECT_EQ(err_.str(), FormatMessage(kMsgCannotOpen, Path("none.ke9")) + "\n");
}

TEST_F(BatchFilesTest, a_file_that_cannot_be_created_exits_2) {
    const std::string target = Path("missing/run.txt");
    EXPECT_EQ(RunBatch({"--to", "20", "--step", "1", "--export", target}), 2);
    EXPECT_EQ(err_.str(), FormatMessage(kMsgCannotCreate, target) + "\n");
}

}  // namespace
}  // namespace fermi::batch

namespace fermi::batch {
namespace {

std::string Output(const std::vector<std::string>& args) {
    TCalcState s;
    std::ostringstream out, err;
    EXPECT_EQ(batch::Run(ParseOptions(args), s, out, err), 0) << err.str();
    return out.str();
}

TEST(BatchFormats, csv_and_json_name_the_fields_of_the_same_rows) {
    const std::vector<std::string> range{"--from", "300", "--to", "300.2", "--diagnostics"};
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), range.begin(), range.end());
        return Output(more);
    };
    EXPECT_EQ(with({}),
              "300.0 0.9186616606 9.96855152148887E21 3828560976.73463 51 99404800 1 1 "
              "0.996855152148494 - - - 11\n");
    EXPECT_EQ(with({"--format", "csv"}),
              "T,Ef,n,p,evaluations,imbalance,converged,boltzmann,ionised_nd1,ionised_nd2,"
              "ionised_na1,ionised_na2,exact_evaluations\n"
              "300.0,0.9186616606,9.96855152148887E21,3828560976.73463,51,99404800,true,true,"
              "0.996855152148494,,,,11\n");
    const std::string json = with({"--format", "json"});
    EXPECT_NE(json.find("\"carrier\": \"電子\""), std::string::npos);
    EXPECT_NE(json.find("{\"T\": 300.0, \"Ef\": 0.9186616606, \"n\": 9.96855152148887E21, "
                        "\"p\": 3828560976.73463, \"evaluations\": 51"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"ionised_nd2\": null"), std::string::npos);
}

TEST(BatchFormats, csv_without_diagnostics_keeps_the_four_columns) {
    const std::string csv = Output({"--to", "700", "--step", "10", "--format", "csv"});
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "T,Ef,n,p");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 70);  // header and 69 export rows
    EXPECT_THROW(ParseOptions({"--format", "xml"}), std::invalid_argument);
}

}  // namespace
}  // namespace fermi::batch
