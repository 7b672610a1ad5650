// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/request/request.h"

#include <utility>

#include "core/calc/calc_record.h"
#include "core/calc/language.h"
#include "core/calc/number_text.h"
#include "core/conditions/conditions.h"
#include "core/conditions/selection_model.h"

namespace fermi {
namespace {

constexpr Phrase kConditionChoices{"%s は 1 から 6 です（'%s' は使えません）",
                                   "%s is 1 to 6 ('%s' is not one of them)"};
constexpr Phrase kSpeciesChoices{"%s は %s です（'%s' は使えません）",
                                 "%s is %s ('%s' is not one of them)"};
constexpr Phrase kValueNeedsEnergy{"%s には%sのエネルギー %s も指定してください",
                                   "%s needs the energy of %s too: %s"};
constexpr Phrase kEnergyNeedsValue{"%s には%sの濃度 %s も指定してください",
                                   "%s needs the concentration of %s too: %s"};
constexpr Phrase kNoSuchCondition{
    "%s だけを使うドーピング条件はありません。%s で条件を選んでください",
    "no doping condition uses only %s; choose one with %s"};
constexpr Phrase kUnusedDopant{"%s は %s %s では使われません（%sを使わない条件です）",
                               "%s is not used by %s %s (a condition without %s)"};
constexpr Phrase kUnusedSpecies{
    "%s は %s %s では使われません（%sを使わない条件です。種類は保存するファイルに記録される"
    "だけなので、結果を保存するときにだけ指定できます）",
    "%s is not used by %s %s (a condition without %s; a species is then only recorded in the "
    "file saved, so it is taken only when the result is saved)"};
constexpr Phrase kStepNotAbove0{"%s は 0 より大きい値にしてください（'%s' は使えません）",
                                "%s must be above 0 ('%s' is not)"};
constexpr Phrase kListSeparator{"、", ", "};
constexpr Phrase kOr{" か ", " or "};

constexpr Phrase kDopantNames[] = {{"ドナー1", "donor 1"},
                                   {"ドナー2", "donor 2"},
                                   {"アクセプター1", "acceptor 1"},
                                   {"アクセプター2", "acceptor 2"}};

// One dopant's roles: its concentration, its energy and the species that presets the
// energy (none for the second donor and acceptor).
struct DopantRoles {
    InputRole value, energy;
    std::optional<InputRole> species;
};
constexpr DopantRoles kDopants[] = {{InputRole::Nd1, InputRole::Ed1, InputRole::Donor},
                                    {InputRole::Nd2, InputRole::Ed2, std::nullopt},
                                    {InputRole::Na1, InputRole::Ea1, InputRole::Acceptor},
                                    {InputRole::Na2, InputRole::Ea2, std::nullopt}};

std::string_view Name(const RoleNames& names, InputRole role) {
    return names[static_cast<std::size_t>(role)];
}

std::array<bool, 4> Uses(const ConditionInfo& c) {
    return {c.donor1, c.donor2, c.acceptor1, c.acceptor2};
}

const SpeciesInfo* CheckedSpecies(const GivenInputs& given, const RoleNames& names, bool donor) {
    const InputRole role = donor ? InputRole::Donor : InputRole::Acceptor;
    const std::optional<std::string>& symbol = given[role];
    if (!symbol) return nullptr;
    const SpeciesInfo* s = FindSpeciesBySymbol(*symbol);
    if (!s || s->donor != donor) {
        throw RequestRefused(
            Format(kSpeciesChoices, {Name(names, role), SpeciesChoices(donor), *symbol}), role);
    }
    return s;
}

// The condition given, checked; none when not given.
std::optional<std::int32_t> CheckedCondition(const GivenInputs& given, const RoleNames& names) {
    const std::optional<std::string>& text = given[InputRole::Condition];
    if (!text) return std::nullopt;
    if (text->size() != 1 || (*text)[0] < '1' || (*text)[0] > '6') {
        throw RequestRefused(Format(kConditionChoices, {Name(names, InputRole::Condition), *text}),
                             InputRole::Condition);
    }
    return (*text)[0] - '0';
}

// Without a condition: the one whose dopants are those named, or those and the first donor,
// which a condition may take at its default. None when only donor 1 (or nothing) is named.
std::optional<std::int32_t> ConditionOfDopants(const std::array<bool, 4>& named,
                                               const RoleNames& names) {
    if (!named[1] && !named[2] && !named[3]) return std::nullopt;
    for (bool exact : {true, false}) {
        for (const ConditionInfo& c : Conditions()) {
            const auto uses = Uses(c);
            bool fits = true;
            for (std::size_t k = 0; k < 4; ++k) {
                if (named[k] && !uses[k]) fits = false;
                if (!named[k] && uses[k] && (exact || k != 0)) fits = false;
            }
            if (fits) return c.kind;
        }
    }
    std::string list;
    for (std::size_t k = 0; k < 4; ++k) {
        if (!named[k]) continue;
        if (!list.empty()) list += kListSeparator.Text();
        list += kDopantNames[k].Text();
    }
    throw RequestRefused(Format(kNoSuchCondition, {list, Name(names, InputRole::Condition)}),
                         InputRole::Condition);
}

void CheckPairs(const GivenInputs& given, const RoleNames& names, bool conditionGiven,
                std::array<bool, 4>& named) {
    for (std::size_t k = 0; k < 4; ++k) {
        const DopantRoles& d = kDopants[k];
        const bool value = given[d.value].has_value();
        const bool energy = given[d.energy].has_value();
        const bool species = d.species && given[*d.species].has_value();
        named[k] = value || energy || species;
        // A species alone takes the density its condition presets, as the window does; the
        // first donor has a documented default (Sb, 39 meV, 1e16 cm^-3) to complete it.
        if (k == 0) continue;
        // A condition given presets every energy it uses, as selecting it in the window does.
        if (value && !energy && !species && !conditionGiven) {
            std::string energies(Name(names, d.energy));
            if (d.species)
                energies += std::string(kOr.Text()) + std::string(Name(names, *d.species));
            throw RequestRefused(
                Format(kValueNeedsEnergy, {Name(names, d.value), kDopantNames[k].Text(), energies}),
                d.value);
        }
        if (energy && !value) {
            throw RequestRefused(
                Format(kEnergyNeedsValue,
                       {Name(names, d.energy), kDopantNames[k].Text(), Name(names, d.value)}),
                d.energy);
        }
    }
}

void CheckUnused(const GivenInputs& given, const RoleNames& names, std::int32_t condition,
                 SpeciesUse use) {
    const auto uses = Uses(*FindCondition(condition));
    const std::string number = std::to_string(condition);
    for (std::size_t k = 0; k < 4; ++k) {
        if (uses[k]) continue;
        const DopantRoles& d = kDopants[k];
        for (InputRole role : {d.value, d.energy}) {
            if (!given[role]) continue;
            throw RequestRefused(
                Format(kUnusedDopant, {Name(names, role), Name(names, InputRole::Condition), number,
                                       kDopantNames[k].Text()}),
                role);
        }
        // A species the condition does not use is still recorded, as choosing it in the
        // window records it, and the result files keep it; unsaved, it would do nothing.
        if (d.species && given[*d.species] && use == SpeciesUse::Unsaved) {
            throw RequestRefused(
                Format(kUnusedSpecies, {Name(names, *d.species), Name(names, InputRole::Condition),
                                        number, kDopantNames[k].Text()}),
                *d.species);
        }
    }
}

// A step the Run could not advance by; a text that is no number is the Run's to refuse.
void CheckStep(const GivenInputs& given, const RoleNames& names) {
    const std::optional<std::string>& step = given[InputRole::Step];
    double value = 0;
    if (step && TryParseNumber(*step, value) && !(value > 0)) {
        throw RequestRefused(Format(kStepNotAbove0, {Name(names, InputRole::Step), *step}),
                             InputRole::Step);
    }
}

}  // namespace

bool GivenInputs::Any() const {
    for (const auto& text : texts) {
        if (text) return true;
    }
    return false;
}

std::string SpeciesChoices(bool donor) {
    std::string list;
    std::size_t count = 0, seen = 0;
    for (const SpeciesInfo& s : Species()) count += s.donor == donor;
    for (const SpeciesInfo& s : Species()) {
        if (s.donor != donor) continue;
        ++seen;
        if (seen > 1) list += seen == count ? kOr.Text() : kListSeparator.Text();
        list += SpeciesSymbol(s);
    }
    return list;
}

Request ResolveRequest(const GivenInputs& given, const RoleNames& names, SpeciesUse use) {
    std::optional<std::int32_t> condition = CheckedCondition(given, names);
    const SpeciesInfo* donor = CheckedSpecies(given, names, true);
    const SpeciesInfo* acceptor = CheckedSpecies(given, names, false);
    std::array<bool, 4> named{};
    CheckPairs(given, names, condition.has_value(), named);
    if (condition) {
        CheckUnused(given, names, *condition, use);
    } else {
        condition = ConditionOfDopants(named, names);
    }
    CheckStep(given, names);

    // The choices are made as a user would make them, species before the condition; the
    // record they write is thrown away, as the request records its own codes below.
    Request r;
    SelectionModel selections;
    CalcRecord scratch;
    auto apply = [&r](const PresetTexts& presets) {
        for (std::size_t i = 0; i < presets.size(); ++i) {
            if (presets[i]) r.inputs.dopants[i] = *presets[i];
        }
    };
    if (donor) apply(selections.SelectDonor(donor->code, scratch));
    if (acceptor) apply(selections.SelectAcceptor(acceptor->code, scratch));
    if (condition) apply(selections.SelectCondition(*condition, scratch));
    r.inputs.selections = selections.Current();
    constexpr std::pair<InputRole, DopantInput> kValues[] = {
        {InputRole::Ed1, DopantInput::Donor1Energy},
        {InputRole::Nd1, DopantInput::Donor1Density},
        {InputRole::Ed2, DopantInput::Donor2Energy},
        {InputRole::Nd2, DopantInput::Donor2Density},
        {InputRole::Ea1, DopantInput::Acceptor1Energy},
        {InputRole::Na1, DopantInput::Acceptor1Density},
        {InputRole::Ea2, DopantInput::Acceptor2Energy},
        {InputRole::Na2, DopantInput::Acceptor2Density}};
    for (const auto& [role, input] : kValues) {
        if (given[role]) r.inputs.dopants[static_cast<std::size_t>(input)] = *given[role];
    }
    if (given[InputRole::Start]) r.inputs.start = *given[InputRole::Start];
    if (given[InputRole::End]) r.inputs.end = *given[InputRole::End];
    if (given[InputRole::Step]) r.inputs.step = *given[InputRole::Step];

    // The codes the window's choices record: a species named its code whatever the
    // condition; a condition the species selected for the kinds it uses, those named or
    // else the ones selected since start-up. A kind neither names keeps its code.
    if (donor) r.recorded.donorSpecies = donor->code;
    if (acceptor) r.recorded.acceptorSpecies = acceptor->code;
    if (const ConditionInfo* c = condition ? FindCondition(*condition) : nullptr) {
        const Selections startUp;
        r.recorded.condition = c->kind;
        if (c->donor1) r.recorded.donorSpecies = donor ? donor->code : startUp.donor;
        if (c->acceptor1) r.recorded.acceptorSpecies = acceptor ? acceptor->code : startUp.acceptor;
    }
    return r;
}

}  // namespace fermi
