// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "calc/errors.h"
#include "calc/messages.h"
#include "file_test_support.h"
#include "files/file_errors.h"
#include "files/file_messages.h"
#include "files/ke9_file.h"
#include "files/kek_file.h"
#include "files/pane_file.h"

namespace fermi {
namespace {

using testing_files::CrLfLines;
using testing_files::RecordSnapshot;
using testing_files::ShortRun;

enum class Form { Kek, Ke9 };

// The lines of a good file of each form (a run of 10 K to 11 K by 0.1 K: the ".kek" file
// has 26 lines, the ".ke9" file 15), for a case to damage.
std::vector<std::string> GoodLines(Form form) {
    TCalcState s = ShortRun();
    return CrLfLines(form == Form::Kek ? KekFileBytes(s, RunInputs{}.dopants)
                                       : Ke9FileBytes(s, RunInputs{}.dopants));
}

std::string WithLine(Form form, std::size_t number, const std::string& text) {
    std::vector<std::string> lines = GoodLines(form);
    lines.at(number - 1) = text;
    return PlainTextFile(lines);
}

// Every byte value in turn, four times over.
std::string Binary() {
    std::string bytes;
    for (int i = 0; i < 1024; ++i) bytes += static_cast<char>(i % 256);
    return bytes;
}

struct DamagedCase {
    const char* name;
    Form form;
    std::function<std::string()> bytes;
    std::string message;  // the whole message the window shows
};

void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

std::string Unreadable(const char* file, int line) {
    return FormatFileMessage(kMsgFileUnreadable, file, line);
}

class DamagedFileTest : public testing::TestWithParam<DamagedCase> {};

// A file is refused as a whole: the record and the columns keep the earlier result.
TEST_P(DamagedFileTest, is_refused_with_its_message_and_changes_nothing) {
    const DamagedCase& c = GetParam();
    TCalcState s = ShortRun();
    const RecordSnapshot before = RecordSnapshot::Of(s);
    const std::string file = c.form == Form::Kek ? "d.kek" : "d.ke9";
    try {
        if (c.form == Form::Kek) {
            ApplyKekFile(s, ParseKekFile(c.bytes(), file));
        } else {
            ApplyKe9File(s, ParseKe9File(c.bytes(), file, FileParameters::From(s)));
        }
        FAIL() << "loaded";
    } catch (const InputRefused& e) {
        EXPECT_EQ(e.what(), c.message);
    } catch (const PlatformError& e) {
        EXPECT_EQ(e.what(), c.message);
    }
    EXPECT_EQ(RecordSnapshot::Of(s), before);
}

const std::string kLong600(600, 'x');

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    testing::Values(
        DamagedCase{"kek_truncated_in_the_rows", Form::Kek,
                    [] {
                        std::vector<std::string> lines = GoodLines(Form::Kek);
                        lines.pop_back();
                        return PlainTextFile(lines);
                    },
                    Unreadable("d.kek", 26)},
        DamagedCase{"kek_cut_in_the_middle_of_the_last_row", Form::Kek,
                    [] {
                        const std::string good = PlainTextFile(GoodLines(Form::Kek));
                        return good.substr(0, good.size() - 12);  // its last two numbers
                    },
                    Unreadable("d.kek", 26)},
        DamagedCase{"kek_text_in_a_parameter", Form::Kek,
                    [] { return WithLine(Form::Kek, 5, std::string(kNotSet)); },
                    Unreadable("d.kek", 5)},
        DamagedCase{"kek_text_in_a_row", Form::Kek,
                    [] { return WithLine(Form::Kek, 20, "10.3 n/a 1E10 0"); },
                    Unreadable("d.kek", 20)},
        DamagedCase{"kek_600_byte_header", Form::Kek,
                    [] { return WithLine(Form::Kek, 1, kLong600); },
                    FormatFileMessage(kMsgFileLineTooLong, "d.kek", 1)},
        DamagedCase{"kek_600_bytes_after_a_value", Form::Kek,
                    [] { return WithLine(Form::Kek, 3, "1E16 " + kLong600); },
                    FormatFileMessage(kMsgFileLineTooLong, "d.kek", 3)},
        DamagedCase{"kek_step_0", Form::Kek, [] { return WithLine(Form::Kek, 13, "0"); },
                    std::string(kMsgZeroDivide)},
        DamagedCase{"kek_end_below_start", Form::Kek, [] { return WithLine(Form::Kek, 12, "5"); },
                    FormatMessage(kMsgOutOfRange, "TProgressBar")},
        DamagedCase{"kek_huge_row_count", Form::Kek, [] { return WithLine(Form::Kek, 13, "1e-9"); },
                    FormatFileMessage(kMsgFileTooManyRows, "d.kek", 100000)},
        DamagedCase{"kek_number_beyond_a_double", Form::Kek,
                    [] { return WithLine(Form::Kek, 18, "10.1 0.5 1E999 0"); },
                    Unreadable("d.kek", 18)},
        DamagedCase{"kek_empty_file", Form::Kek, [] { return std::string(); },
                    Unreadable("d.kek", 1)},
        DamagedCase{"kek_header_only", Form::Kek,
                    [] { return PlainTextFile({GoodLines(Form::Kek)[0]}); },
                    Unreadable("d.kek", 2)},
        // The header line ends at the first LF byte; the next line holds no number.
        DamagedCase{"kek_binary_file", Form::Kek, Binary, Unreadable("d.kek", 2)},
        DamagedCase{"ke9_text_where_a_value_belongs", Form::Ke9,
                    [] { return WithLine(Form::Ke9, 4, std::string(kNotSet)); },
                    Unreadable("d.ke9", 4)},
        DamagedCase{"ke9_600_byte_line", Form::Ke9,
                    [] { return WithLine(Form::Ke9, 1, "39 " + kLong600); },
                    FormatFileMessage(kMsgFileLineTooLong, "d.ke9", 1)},
        DamagedCase{"ke9_step_0", Form::Ke9, [] { return WithLine(Form::Ke9, 12, "0"); },
                    std::string(kMsgZeroDivide)},
        DamagedCase{"ke9_end_below_start", Form::Ke9, [] { return WithLine(Form::Ke9, 11, "5"); },
                    FormatMessage(kMsgOutOfRange, "TProgressBar")},
        DamagedCase{"ke9_negative_step", Form::Ke9, [] { return WithLine(Form::Ke9, 12, "-0.1"); },
                    FormatFileMessage(kMsgFileNegativeStep, "d.ke9", 0)},
        DamagedCase{"ke9_start_of_0_kelvin", Form::Ke9, [] { return WithLine(Form::Ke9, 10, "0"); },
                    FormatFileMessage(kMsgFileStartNotPositive, "d.ke9", 0)},
        DamagedCase{"ke9_huge_row_count", Form::Ke9, [] { return WithLine(Form::Ke9, 12, "1e-9"); },
                    FormatFileMessage(kMsgFileTooManyRows, "d.ke9", 100000)},
        DamagedCase{"ke9_binary_file", Form::Ke9, Binary, Unreadable("d.ke9", 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KekLoad, file_that_cannot_be_opened_names_it) {
    try {
        ReadKekFile("/nonexistent/run.kek");
        FAIL() << "opened";
    } catch (const FileOpenError& e) {
        EXPECT_EQ(e.what(), FormatMessage(kMsgCannotOpen, "/nonexistent/run.kek"));
    }
}

}  // namespace
}  // namespace fermi
