// SPDX-License-Identifier: GPL-3.0-or-later
// The message catalogue in both languages, and the sentences the pages show in English.
#include "core/calc/language.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/analysis/activation_fit.h"
#include "core/analysis/charge_balance.h"
#include "core/analysis/model_table.h"
#include "core/analysis/regimes.h"
#include "core/calc/calc_record.h"
#include "core/calc/diagnostics.h"
#include "core/calc/messages.h"
#include "core/commands/run_command.h"
#include "core/compare/references.h"
#include "core/conditions/conditions.h"
#include "core/files/file_messages.h"
#include "core/fit/fit.h"
#include "core/fit/fit_messages.h"
#include "core/fit/measured_data.h"
#include "core/physics/model_choice.h"
#include "core/physics/neutrality.h"
#include "core/physics/physics_messages.h"
#include "core/transport/astm_f723.h"
#include "core/transport/mobility.h"
#include "core/transport/transport_messages.h"
#include "core/views/analysis_guides.h"
#include "core/views/diagnostics_table.h"

namespace fermi {
namespace {

class InLanguage {
  public:
    explicit InLanguage(Language language) { SetMessageLanguage(language); }
    ~InLanguage() { SetMessageLanguage(Language::Japanese); }
};

// Whether a text holds a kana, a CJK ideograph, a CJK mark or a full-width form: what a
// reader of the English texts could not read.
bool HasJapanese(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        char32_t c = lead & (length == 4 ? 0x07 : length == 3 ? 0x0F : 0x1F);
        for (int k = 1; k < length; ++k) c = (c << 6) | (text[i + k] & 0x3F);
        if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) ||
            (c >= 0xFF00 && c <= 0xFFEF)) {
            return true;
        }
        i += static_cast<std::size_t>(length);
    }
    return false;
}

int Markers(std::string_view text, std::string_view marker) {
    int n = 0;
    for (std::size_t at = text.find(marker); at != std::string_view::npos;
         at = text.find(marker, at + marker.size())) {
        ++n;
    }
    return n;
}

struct Named {
    const char* name;
    Phrase phrase;
};

#define FERMI_PHRASE(p) \
    Named {             \
#p, p           \
    }
#define FERMI_PHRASE_IN(subsystem, p)   \
    Named {                             \
#subsystem "_" #p, subsystem::p \
    }
const Named kCatalogue[] = {
    FERMI_PHRASE(kMsgNotANumber),
    FERMI_PHRASE(kMsgCannotCreate),
    FERMI_PHRASE(kMsgZeroDivide),
    FERMI_PHRASE(kMsgOutOfRange),
    FERMI_PHRASE(kMsgNotWindows),
    FERMI_PHRASE(kMsgTemperatureNotPositive),
    FERMI_PHRASE(kMsgEndAbove1000K),
    FERMI_PHRASE(kMsgStartAboveEnd),
    FERMI_PHRASE(kMsgDonor1EnergyNotPositive),
    FERMI_PHRASE(kMsgAcceptor1EnergyNotPositive),
    FERMI_PHRASE(kMsgDonor2EnergyNotPositive),
    FERMI_PHRASE(kMsgAcceptor2EnergyNotPositive),
    FERMI_PHRASE(kMsgProgramError),
    FERMI_PHRASE(kMsgRunFinished),
    FERMI_PHRASE(kMsgCalculationStopped),
    FERMI_PHRASE(kMsgDonor1DensityTooLarge),
    FERMI_PHRASE(kMsgDonor2DensityTooLarge),
    FERMI_PHRASE(kMsgAcceptor1DensityTooLarge),
    FERMI_PHRASE(kMsgAcceptor2DensityTooLarge),
    FERMI_PHRASE(kMsgDonor1DensityNegative),
    FERMI_PHRASE(kMsgDonor2DensityNegative),
    FERMI_PHRASE(kMsgAcceptor1DensityNegative),
    FERMI_PHRASE(kMsgAcceptor2DensityNegative),
    FERMI_PHRASE(kTitleError),
    FERMI_PHRASE(kTitleWarning),
    FERMI_PHRASE(kTitleCaution),
    FERMI_PHRASE(kTitleInfo),
    FERMI_PHRASE(kVerdictElectron),
    FERMI_PHRASE(kVerdictN),
    FERMI_PHRASE(kVerdictHole),
    FERMI_PHRASE(kVerdictP),
    FERMI_PHRASE(kVerdictUnknown),
    FERMI_PHRASE(kVerdictNoteNetDopingZero),
    FERMI_PHRASE(kVerdictNoteWithinTolerance),
    FERMI_PHRASE(kNotSet),
    FERMI_PHRASE(kGridHeaderTemperature),
    FERMI_PHRASE(kGridHeaderFermiLevel),
    FERMI_PHRASE(kGridHeaderElectronDensity),
    FERMI_PHRASE(kGridHeaderHoleDensity),
    FERMI_PHRASE(kMsgCompareNothing),
    FERMI_PHRASE(kMsgCompareFull),
    FERMI_PHRASE(kMsgSolveNothing),
    FERMI_PHRASE(kMsgSolveWithoutInputs),
    FERMI_PHRASE(kMsgSaved),
    FERMI_PHRASE(kMsgLoaded),
    FERMI_PHRASE(kMsgNotNtFamily),
    FERMI_PHRASE(kMsgCannotOpen),
    FERMI_PHRASE(kMsgNothingToSave),
    FERMI_PHRASE(kMsgNoResult),
    FERMI_PHRASE(kMsgFileUnreadable),
    FERMI_PHRASE(kMsgFileLineTooLong),
    FERMI_PHRASE(kMsgFileTooManyRows),
    FERMI_PHRASE(kMsgFileStepNotPositive),
    FERMI_PHRASE(kMsgFileStartNotPositive),
    FERMI_PHRASE(kMsgFileEndNotPositive),
    FERMI_PHRASE(kMsgFileEndAbove1000K),
    FERMI_PHRASE(kMsgFileStartAboveEnd),
    FERMI_PHRASE(kMsgFileEnergyNotPositive),
    FERMI_PHRASE(kMsgFileMissingLine),
    FERMI_PHRASE(kMsgFileCutLine),
    FERMI_PHRASE(kMsgFileRowTooShort),
    FERMI_PHRASE(kMsgFileCommaAfterNumber),
    FERMI_PHRASE(kMsgFileNotHeader),
    FERMI_PHRASE(kMsgFileConditionOutOfRange),
    FERMI_PHRASE(kMsgFileDonorOutOfRange),
    FERMI_PHRASE(kMsgFileAcceptorOutOfRange),
    FERMI_PHRASE(kMsgFileConcentrationTooLarge),
    FERMI_PHRASE(kMsgFileConcentrationNegative),
    FERMI_PHRASE(kMsgNotRegularFile),
    FERMI_PHRASE(kReasonNotRegularFile),
    FERMI_PHRASE(kReasonNoTemporaryFile),
    FERMI_PHRASE_IN(physics, kMsgDonorNumbered),
    FERMI_PHRASE_IN(physics, kMsgAcceptorNumbered),
    FERMI_PHRASE_IN(physics, kMsgDopantSpecies),
    FERMI_PHRASE_IN(physics, kMsgTemperatureNotFinite),
    FERMI_PHRASE_IN(physics, kMsgTooManyDopants),
    FERMI_PHRASE_IN(physics, kMsgDegeneracyNotPositive),
    FERMI_PHRASE_IN(physics, kMsgMaterialUnusable),
    FERMI_PHRASE_IN(physics, kMsgDopantDensity),
    FERMI_PHRASE_IN(physics, kMsgDopantEnergy),
    FERMI_PHRASE_IN(physics, kMsgAltermattSiliconOnly),
    FERMI_PHRASE_IN(physics, kMsgAltermattSpeciesOnly),
    FERMI_PHRASE_IN(physics, kMsgNarrowingNotFinite),
    FERMI_PHRASE_IN(physics, kMsgNarrowingClosesGap),
    FERMI_PHRASE_IN(transport, kMsgTransportTemperature),
    FERMI_PHRASE_IN(transport, kMsgElectronDensity),
    FERMI_PHRASE_IN(transport, kMsgHoleDensity),
    FERMI_PHRASE_IN(transport, kMsgIonisedDonorDensity),
    FERMI_PHRASE_IN(transport, kMsgIonisedAcceptorDensity),
    FERMI_PHRASE_IN(transport, kMsgNeutralDonorDensity),
    FERMI_PHRASE_IN(transport, kMsgNeutralAcceptorDensity),
    FERMI_PHRASE_IN(transport, kMsgTransportRowDensity),
    FERMI_PHRASE_IN(transport, kMsgTransportColumns),
    FERMI_PHRASE_IN(transport, kMsgF723Boron),
    FERMI_PHRASE_IN(transport, kMsgF723Phosphorus),
    FERMI_PHRASE_IN(transport, kMsgF723DensityRange),
    FERMI_PHRASE_IN(transport, kMsgF723ResistivityRange),
    FERMI_PHRASE_IN(transport, kMsgUnknownDensitySlot),
    FERMI_PHRASE_IN(transport, kMsgUnknownMobilityModel),
    FERMI_PHRASE_IN(transport, kMsgHallFactorNotPositive),
    FERMI_PHRASE_IN(transport, kMsgHallTableEmpty),
    FERMI_PHRASE_IN(transport, kMsgHallTablePoint),
    FERMI_PHRASE_IN(transport, kMsgHallTableTemperature),
    FERMI_PHRASE_IN(transport, kMsgHallTableFactor),
    FERMI_PHRASE_IN(transport, kMsgHallTableOrder),
    FERMI_PHRASE_IN(transport, kMsgTargetResistivity),
    FERMI_PHRASE_IN(transport, kMsgTargetElectrons),
    FERMI_PHRASE_IN(transport, kMsgTargetHoles),
    FERMI_PHRASE_IN(transport, kMsgTargetFermiLevel),
    FERMI_PHRASE_IN(transport, kMsgTargetNotPositive),
    FERMI_PHRASE_IN(transport, kMsgTargetNotFinite),
    FERMI_PHRASE_IN(transport, kMsgSearchRange),
    FERMI_PHRASE_IN(transport, kMsgSearchGrid),
    FERMI_PHRASE_IN(transport, kMsgRangeGivesNone),
    FERMI_PHRASE_IN(transport, kMsgRangeReaches),
    FERMI_PHRASE_IN(transport, kMsgNoDensityGivesTarget),
    FERMI_PHRASE_IN(fit, kMsgDataPlace),
    FERMI_PHRASE_IN(fit, kMsgDataLineTooLong),
    FERMI_PHRASE_IN(fit, kMsgDataNoPoints),
    FERMI_PHRASE_IN(fit, kMsgDataSameTemperature),
    FERMI_PHRASE_IN(fit, kMsgDataUnknownHeading),
    FERMI_PHRASE_IN(fit, kMsgDataMixedQuantities),
    FERMI_PHRASE_IN(fit, kMsgDataDuplicateColumn),
    FERMI_PHRASE_IN(fit, kMsgDataMissingColumn),
    FERMI_PHRASE_IN(fit, kMsgDataNoTemperature),
    FERMI_PHRASE_IN(fit, kMsgDataNoValues),
    FERMI_PHRASE_IN(fit, kMsgDataNoSigmaValues),
    FERMI_PHRASE_IN(fit, kMsgDataNoHallValues),
    FERMI_PHRASE_IN(fit, kMsgDataNoRhoValues),
    FERMI_PHRASE_IN(fit, kMsgDataQuantityNotChosen),
    FERMI_PHRASE_IN(fit, kMsgDataPositionalColumns),
    FERMI_PHRASE_IN(fit, kMsgDataDensityColumns),
    FERMI_PHRASE_IN(fit, kMsgDataUnknownUnit),
    FERMI_PHRASE_IN(fit, kMsgDataConflictingUnit),
    FERMI_PHRASE_IN(fit, kMsgDataUnitsLineColumn),
    FERMI_PHRASE_IN(fit, kMsgDataUnitsCount),
    FERMI_PHRASE_IN(fit, kMsgDataUnitNotStated),
    FERMI_PHRASE_IN(fit, kMsgDataColumnCount),
    FERMI_PHRASE_IN(fit, kMsgDataTooManyPoints),
    FERMI_PHRASE_IN(fit, kMsgDataBadValue),
    FERMI_PHRASE_IN(fit, kMsgDataValueNotAboveZeroKelvin),
    FERMI_PHRASE_IN(fit, kMsgDataValueNotAboveZero),
    FERMI_PHRASE_IN(fit, kMsgDataValueZero),
    FERMI_PHRASE_IN(fit, kMsgDataNumberTooLong),
    FERMI_PHRASE_IN(fit, kMsgDataNotANumber),
    FERMI_PHRASE_IN(fit, kMsgFitDataShape),
    FERMI_PHRASE_IN(fit, kMsgFitFilePoint),
    FERMI_PHRASE_IN(fit, kMsgFitNumberedPoint),
    FERMI_PHRASE_IN(fit, kMsgFitTemperature),
    FERMI_PHRASE_IN(fit, kMsgFitSameTemperature),
    FERMI_PHRASE_IN(fit, kMsgFitHallValue),
    FERMI_PHRASE_IN(fit, kMsgFitDensityValue),
    FERMI_PHRASE_IN(fit, kMsgFitSigma),
    FERMI_PHRASE_IN(fit, kMsgFitResistivity),
    FERMI_PHRASE_IN(fit, kMsgFitResistivitySigma),
    FERMI_PHRASE_IN(fit, kMsgFitHallSignChanges),
    FERMI_PHRASE_IN(fit, kMsgFitNotPositive),
    FERMI_PHRASE_IN(fit, kMsgFitRangeNotPositive),
    FERMI_PHRASE_IN(fit, kMsgFitBoundsInverted),
    FERMI_PHRASE_IN(fit, kMsgFitFixedWithoutValue),
    FERMI_PHRASE_IN(fit, kMsgFitStartOutside),
    FERMI_PHRASE_IN(fit, kMsgFitTooFewPoints),
    FERMI_PHRASE_IN(fit, kMsgFitNoResult),
    FERMI_PHRASE_IN(fit, kMsgFitUnknownParameter),
    FERMI_PHRASE_IN(fit, kNoteFitHallAsDensity),
    FERMI_PHRASE_IN(fit, kNoteFitResistivityUnused),
    FERMI_PHRASE_IN(fit, kMsgHallFactorNotPositive),
    FERMI_PHRASE_IN(fit, kMsgHallFactorTableShort),
    FERMI_PHRASE_IN(fit, kMsgHallFactorTableOrder),
    FERMI_PHRASE_IN(fit, kMsgHallFactorTableSpan),
};
#undef FERMI_PHRASE_IN
#undef FERMI_PHRASE

class Catalogue : public testing::TestWithParam<Named> {};

TEST_P(Catalogue, every_message_has_an_english_text_with_the_same_places_to_fill) {
    const Phrase& p = GetParam().phrase;
    EXPECT_FALSE(p.ja.empty());
    ASSERT_FALSE(p.en.empty());
    EXPECT_FALSE(HasJapanese(p.en)) << p.en;
    EXPECT_EQ(Markers(p.en, "%s"), Markers(p.ja, "%s"));
    EXPECT_EQ(Markers(p.en, "%d"), Markers(p.ja, "%d"));
    EXPECT_EQ(p.In(Language::Japanese), p.ja);
    EXPECT_EQ(p.In(Language::English), p.en);
}

INSTANTIATE_TEST_SUITE_P(Messages, Catalogue, testing::ValuesIn(kCatalogue),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MessageLanguage, japanese_is_the_default_and_a_message_follows_the_language_set) {
    EXPECT_EQ(MessageLanguage(), Language::Japanese);
    EXPECT_EQ(FormatMessage(kMsgNotANumber, "x"), "'x' は浮動小数点数ではありません");
    const InLanguage english(Language::English);
    EXPECT_EQ(FormatMessage(kMsgNotANumber, "x"), "'x' is not a valid floating point value");
    EXPECT_EQ(Format(kMsgFileMissingLine, Language::Japanese, {"a.kek"}),
              "ファイル a.kek に %d 行目がないため読み込めません");
    const BilingualText both{"日本語", "English"};
    EXPECT_EQ(both.Text(), "English");
    EXPECT_EQ(both.In(Language::Japanese), "日本語");
    EXPECT_EQ((BilingualText{"日本語", ""}).Text(), "日本語");
}

TEST(MessageLanguage, condition_and_species_captions_and_presets_come_in_english) {
    const InLanguage english(Language::English);
    for (const ConditionInfo& c : Conditions()) {
        EXPECT_FALSE(HasJapanese(c.caption.Text())) << c.kind;
        for (const std::string& text : ConditionTexts(c, "39", "45")) {
            EXPECT_FALSE(HasJapanese(text)) << c.kind << " " << text;
        }
    }
    for (const SpeciesInfo& s : Species()) EXPECT_FALSE(HasJapanese(s.caption.Text()));
    EXPECT_EQ(FindSpecies(true, 1)->caption.Text(), "Sb (antimony)");
    EXPECT_EQ(ConditionTexts(*FindCondition(1), "39", "45")[2], "not set");
    const InLanguage japanese(Language::Japanese);
    EXPECT_EQ(FindSpecies(true, 1)->caption.Text(), "Ｓｂ（アンチモン）");
    EXPECT_EQ(ConditionTexts(*FindCondition(1), "39", "45")[2], "設定なし");
}

// One refusal of each subsystem added to the Run's: what it says in each language.
struct RefusalCase {
    const char* name;
    std::function<void()> refused;
    const char* japanese;
    const char* english;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

std::string RefusalOf(const RefusalCase& c, Language language) {
    const InLanguage in(language);
    try {
        c.refused();
    } catch (const InputRefused& e) {
        return e.what();
    }
    return "(not refused)";
}

class SubsystemRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(SubsystemRefusals, come_in_the_language_set) {
    EXPECT_EQ(RefusalOf(GetParam(), Language::Japanese), GetParam().japanese);
    EXPECT_EQ(RefusalOf(GetParam(), Language::English), GetParam().english);
}

fit::MeasuredData Parsed(const std::string& text) {
    std::stringbuf in(text);
    return fit::ParseMeasuredData(in, "n.csv");
}

INSTANTIATE_TEST_SUITE_P(
    Subsystems, SubsystemRefusals,
    testing::Values(
        RefusalCase{"physics_solver",
                    [] {
                        physics::Sample sample{{{physics::DopantKind::Donor, -1, 45, "P"}}};
                        physics::SolvePhysics({}, sample, 300);
                    },
                    "ドナー 1（P）の濃度は 0 以上の有限な値にしてください（-1 m⁻³）",
                    "The density of donor 1 (P) must be a finite value of 0 or more (-1 m⁻³)"},
        RefusalCase{"transport_model", [] { transport::ModelNamed("drude"); },
                    "移動度モデル「drude」はありません。caughey-thomas, arora, masetti, klaassen "
                    "のどれかを指定してください",
                    "There is no mobility model \"drude\": name one of caughey-thomas, arora, "
                    "masetti, klaassen"},
        RefusalCase{"f723_range",
                    [] { transport::F723Density(transport::F723Dopant::Phosphorus, 1e9); },
                    "ASTM F723 のリンの換算は抵抗率 0.0002〜4000 Ω·cm の範囲だけです（抵抗率 "
                    "100000000000 Ω·cm）",
                    "ASTM F723 converts phosphorus only at resistivities of 0.0002 to 4000 Ω·cm "
                    "(resistivity 100000000000 Ω·cm)"},
        RefusalCase{"charge_balance", [] { ChargeBalanceAt(SweepInputs{}, 300); },
                    "電荷バランスを計算する定数がありません。計算を実行してください",
                    "there are no constants to calculate the charge balance with; run the "
                    "calculation"},
        RefusalCase{"measured_data", [] { Parsed("T_K,n_cm3\n50,1e14\n60,2e14x\n"); },
                    "ファイル n.csv の 3 行目の 2 列目（n_cm3）の「2e14x」が有限の数値ではないため"
                    "読み込めません",
                    "Cannot read file n.csv, line 3: column 2 (n_cm3) holds \"2e14x\", which is "
                    "not a finite number"},
        RefusalCase{"fit_setting",
                    [] {
                        fit::FitOptions o;
                        o.parameters["E_X_meV"] = {};
                        fit::FitMeasured(Parsed("T_K,n_cm3\n50,1e14\n60,2e14\n70,3e14\n"), o);
                    },
                    "パラメータ E_X_meV はありません（E_D1_meV, N_D1_cm3, E_D2_meV, N_D2_cm3, "
                    "N_A_cm3, E_A_meV）",
                    "There is no parameter E_X_meV (E_D1_meV, N_D1_cm3, E_D2_meV, N_D2_cm3, "
                    "N_A_cm3, E_A_meV)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageLanguage, every_choice_is_named_and_explained_in_english) {
    const InLanguage english(Language::English);
    for (const physics::ChoiceHelp& h : physics::ChoiceHelps()) {
        EXPECT_FALSE(HasJapanese(h.name.Text())) << h.key;
        EXPECT_FALSE(HasJapanese(h.meaning.Text())) << h.key;
    }
    EXPECT_EQ(physics::ChoiceHelps()[1].name.Text(), "Fermi–Dirac");
    EXPECT_EQ(BalanceChargeName(BalanceCharge::Positive), "positive");
}

// Each result whose sentences differ: regions and fits found, a compensated sample with both
// limits, exact compensation, and deep freeze-out that the diagnostics warn about.
struct SentenceCase {
    const char* name;
    int condition;
    DopantTexts dopants;
    const char* from;
    const char* to;
};

class EnglishSentences : public testing::TestWithParam<SentenceCase> {};

TEST_P(EnglishSentences, hold_no_japanese_text) {
    const SentenceCase& c = GetParam();
    const InLanguage english(Language::English);
    CalcRecord s;
    RunInputs inputs{c.from, c.to, "0.1"};
    inputs.selections.condition = c.condition;
    s.ConditionKind = c.condition;
    inputs.dopants = c.dopants;
    ASSERT_EQ(RunCalculation(s, inputs), nullptr);
    const ResultCurve curve = CurveOf(s);
    const Doping doping = DopingOf(s);
    const RegimeAnalysis regimes = FindRegimes(curve, doping);
    const ActivationAnalysis fit = FitActivation(curve, doping, regimes);
    std::vector<std::string> sentences = RegimeLines(regimes);
    for (const std::string& line : ActivationLines(fit)) sentences.push_back(line);
    for (const std::string& line :
         ModelLines(CompareAt300K(), ModelArrheniusGap(), IntrinsicRegionGap(curve, regimes)))
        sentences.push_back(line);
    sentences.push_back(DiagnosticsWarning(s.Diagnostics, s.ResultCount));
    sentences.push_back(DiagnosticsInformation(s.Diagnostics, s.ResultCount));
    for (const RegionShade& band : RegionShades(regimes)) sentences.push_back(band.label);
    for (const LevelLine& guide : FitGuides(fit)) sentences.push_back(guide.label);
    for (const DiagnosticsColumn& column : DiagnosticsColumns({true, true, true, true}, 1))
        sentences.push_back(column.title);
    sentences.push_back(std::string(ResultLabel(FileParameters::From(s), 1, 1).Text()));
    for (const std::string& sentence : sentences) EXPECT_FALSE(HasJapanese(sentence)) << sentence;
}

INSTANTIATE_TEST_SUITE_P(
    Results, EnglishSentences,
    testing::Values(
        SentenceCase{"one_donor", 1, {"39", "1e16", "", "", "", "", "", ""}, "10", "700"},
        SentenceCase{"compensated", 2, {"45", "1e16", "", "", "45", "1e15", "", ""}, "10", "400"},
        SentenceCase{
            "exact_compensation", 2, {"45", "1e16", "", "", "45", "1e16", "", ""}, "100", "200"},
        SentenceCase{"deep_freeze_out", 1, {"45", "1e16", "", "", "", "", "", ""}, "2", "12"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fermi
