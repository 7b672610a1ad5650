#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "batch_options.h"
#include "batch_run.h"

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
                                               {"--frobnicate"}}) {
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

}  // namespace
}  // namespace fermi::batch
