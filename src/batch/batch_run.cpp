#include "batch_run.h"

#include <ostream>

#include "calc/errors.h"
#include "files/text_export.h"
#include "views/plot_data.h"

namespace fermi::batch {

RunTexts TextsFor(const Options& o) {
    RunTexts t;
    const SpeciesInfo* donor = FindSpeciesBySymbol(o.donor.value_or("Sb"));
    const SpeciesInfo* acceptor = FindSpeciesBySymbol(o.acceptor.value_or("B"));
    const int kind = o.condition.value_or(1);
    const ConditionInfo& condition = *FindCondition(kind);
    if (o.condition) {
        t.dopants = ConditionTexts(condition, donor->preset, acceptor->preset);
        t.RadioButton1Selected = kind == 1;
    } else {
        // The start-up inputs; a species choice presets donor 1 as in the window.
        if (o.donor) t.dopants[static_cast<std::size_t>(DopantInput::Edit1)] = donor->preset;
    }
    if (o.acceptor && condition.acceptor1) {
        t.dopants[static_cast<std::size_t>(DopantInput::Edit2)] = acceptor->preset;
    }
    auto set = [&](const std::optional<std::string>& v, DopantInput input) {
        if (v) t.dopants[static_cast<std::size_t>(input)] = *v;
    };
    set(o.ed1, DopantInput::Edit1);
    set(o.nd1, DopantInput::ComboBox1);
    set(o.ed2, DopantInput::Edit3);
    set(o.nd2, DopantInput::ComboBox3);
    set(o.ea1, DopantInput::Edit2);
    set(o.na1, DopantInput::ComboBox2);
    set(o.ea2, DopantInput::Edit4);
    set(o.na2, DopantInput::ComboBox4);
    if (o.from) t.Edit6 = *o.from;
    if (o.to) t.Edit7 = *o.to;
    if (o.step) t.ComboBox5 = *o.step;
    return t;
}

int Run(const Options& o, TCalcState& s, std::ostream& out, std::ostream& err) {
    s.PlatformKind = 2;
    if (o.condition) s.ConditionKind = *o.condition;
    if (o.donor) s.DonorSpecies = FindSpeciesBySymbol(*o.donor)->code;
    if (o.acceptor) s.AcceptorSpecies = FindSpeciesBySymbol(*o.acceptor)->code;
    try {
        if (const Message* m = RunCalculation(s, TextsFor(o))) {
            err << m->text << '\n';
            return 2;
        }
        const int recorded = s.ResultCount;
        const Verdict v = MajorityCarrier(s);
        PlotRows(s);
        for (const std::string& row : o.allRows ? AllRows(s) : TextExportRows(s))
            out << row << '\n';
        err << "verdict: " << v.carrier << ' ' << v.type << '\n'
            << "rows recorded: " << recorded << ", rows exported: " << s.ResultCount << '\n';
        return 0;
    } catch (const PlatformError& e) {
        err << e.what() << '\n';
        return 2;
    } catch (const InputRefused& e) {
        err << e.what() << '\n';
        return 2;
    }
}

}  // namespace fermi::batch
