// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/views/model_settings.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string>

#include "core/analysis/analysis_text.h"
#include "core/analysis/model_table.h"
#include "core/calc/constants.h"
#include "core/calc/number_text.h"
#include "core/physics/band_model.h"
#include "core/physics/materials.h"
#include "window/views/model_texts.h"
#include "window/widgets/qt_text.h"
#include "window/widgets/retranslate.h"

namespace fermi::window {
namespace {

using physics::ChoiceHelp;

const ChoiceHelp* HelpOf(std::string_view option, std::string_view key) {
    for (const ChoiceHelp& h : physics::ChoiceHelps()) {
        if (h.option == option && h.key == key) return &h;
    }
    return nullptr;
}

QString HelpTip(std::string_view option, std::string_view key) {
    const ChoiceHelp* h = HelpOf(option, key);
    if (!h) return {};
    return Q(h->meaning) + u'\n' + Tr(kHelpSourcePrefix) + Q(h->source);
}

// The choices' names and tips in the language chosen now; their keys stay.
template <class E, std::size_t N>
void NameChoices(QComboBox* box, std::string_view option, const std::array<E, N>& all) {
    for (std::size_t i = 0; i < N; ++i) {
        const int item = static_cast<int>(i);
        box->setItemText(item, Q(physics::DisplayName(all[i])));
        box->setItemData(item, HelpTip(option, physics::Key(all[i])), Qt::ToolTipRole);
    }
    box->setToolTip(box->itemData(box->currentIndex(), Qt::ToolTipRole).toString());
}

template <class E, std::size_t N>
QComboBox* ChoiceBox(QWidget* parent, const char* name, std::string_view option,
                     const std::array<E, N>& all) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(12);
    for (E e : all) box->addItem(QString(), Q(physics::Key(e)));
    NameChoices(box, option, all);
    return box;
}

template <class E, std::size_t N>
void Select(QComboBox* box, E chosen, const std::array<E, N>&) {
    const int i = box->findData(Q(physics::Key(chosen)));
    if (i >= 0) box->setCurrentIndex(i);
    box->setToolTip(box->itemData(box->currentIndex(), Qt::ToolTipRole).toString());
}

template <class E, class Parse>
E Chosen(const QComboBox* box, E fallback, Parse parse) {
    const std::optional<E> e = parse(U8(box->currentData().toString()));
    return e ? *e : fallback;
}

QDoubleSpinBox* DegeneracyBox(QWidget* parent, const char* name) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(4);
    box->setRange(0.01, 1000);
    box->setSingleStep(0.5);
    return box;
}

QLabel* Heading(QWidget* parent, const char* text) {
    auto* label = new QLabel(parent);
    SetText(label, TextPlace::Text, text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QTableWidgetItem* Cell(const QString& text, bool editable) {
    auto* item = new QTableWidgetItem(text);
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (editable) flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    return item;
}

}  // namespace

ModelSettingsGroup::ModelSettingsGroup(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("ModelSettingsGroup"));
    SetText(this, TextPlace::Title, kModelSettingsGroupText);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);

    auto* choices = new QGridLayout;
    choices->setHorizontalSpacing(8);
    statisticsBox = ChoiceBox(this, "ModelStatisticsBox", "statistics", physics::kAllStatistics);
    ionisationBox = ChoiceBox(this, "ModelIonisationBox", "ionisation", physics::kAllIonisations);
    gapNarrowingBox =
        ChoiceBox(this, "ModelGapNarrowingBox", "gap_narrowing", physics::kAllGapNarrowings);
    materialBox = ChoiceBox(this, "ModelMaterialBox", "material", physics::kAllMaterials);
    donorDegeneracyBox = DegeneracyBox(this, "ModelDonorDegeneracyBox");
    acceptorDegeneracyBox = DegeneracyBox(this, "ModelAcceptorDegeneracyBox");
    donorSpeciesBox = new QComboBox(this);
    donorSpeciesBox->setObjectName(QStringLiteral("ModelDonorSpeciesBox"));
    acceptorSpeciesBox = new QComboBox(this);
    acceptorSpeciesBox->setObjectName(QStringLiteral("ModelAcceptorSpeciesBox"));
    for (QComboBox* box : {donorSpeciesBox, acceptorSpeciesBox}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(12);
    }
    auto row = [&](int r, int c, const char* label, QWidget* field) {
        auto* caption = new QLabel(this);
        SetText(caption, TextPlace::Text, label);
        choices->addWidget(caption, r, 2 * c);
        choices->addWidget(field, r, 2 * c + 1);
    };
    // The ionisation and narrowing models have the longest names: a row each, across both
    // columns, so that a name is read whole.
    auto wideRow = [&](int r, const char* label, QWidget* field) {
        auto* caption = new QLabel(this);
        SetText(caption, TextPlace::Text, label);
        choices->addWidget(caption, r, 0);
        choices->addWidget(field, r, 1, 1, 3);
    };
    row(0, 0, kStatisticsLabelText, statisticsBox);
    row(0, 1, kMaterialLabelText, materialBox);
    wideRow(1, kIonisationLabelText, ionisationBox);
    wideRow(2, kGapNarrowingLabelText, gapNarrowingBox);
    row(3, 0, kDonorDegeneracyLabelText, donorDegeneracyBox);
    row(3, 1, kAcceptorDegeneracyLabelText, acceptorDegeneracyBox);
    row(4, 0, kMaterialDonorLabelText, donorSpeciesBox);
    row(4, 1, kMaterialAcceptorLabelText, acceptorSpeciesBox);
    choices->setColumnStretch(1, 1);
    choices->setColumnStretch(3, 1);
    layout->addLayout(choices);

    modelLine = new QLabel(this);
    modelLine->setObjectName(QStringLiteral("ModelSettingsLine"));
    modelLine->setWordWrap(true);
    modelLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(modelLine);

    auto* buttons = new QHBoxLayout;
    resetParametersButton = new QPushButton(this);
    SetText(resetParametersButton, TextPlace::Text, kResetParametersText);
    resetParametersButton->setObjectName(QStringLiteral("ModelResetParametersButton"));
    resetModelButton = new QPushButton(this);
    SetText(resetModelButton, TextPlace::Text, kResetModelText);
    resetModelButton->setObjectName(QStringLiteral("ModelResetButton"));
    buttons->addWidget(resetParametersButton);
    buttons->addWidget(resetModelButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    layout->addWidget(Heading(this, kParameterTableHeading));
    parameterTable = new QTableWidget(0, 5, this);
    parameterTable->setObjectName(QStringLiteral("ModelParameterTable"));
    ShowHeaders();
    parameterTable->verticalHeader()->hide();
    parameterTable->verticalHeader()->setDefaultSectionSize(20);
    parameterTable->horizontalHeader()->setFixedHeight(20);
    parameterTable->horizontalHeader()->setStretchLastSection(true);
    parameterTable->setWordWrap(false);
    parameterTable->setMinimumHeight(180);
    layout->addWidget(parameterTable, 1);
    parameterNote = new QLabel(this);
    parameterNote->setObjectName(QStringLiteral("ModelParameterNote"));
    parameterNote->setWordWrap(true);
    layout->addWidget(parameterNote);

    layout->addWidget(Heading(this, kModelHelpHeading));
    help = new QPlainTextEdit(this);
    help->setObjectName(QStringLiteral("ModelHelp"));
    help->setReadOnly(true);
    help->setMinimumHeight(160);
    help->setPlainText(HelpText());
    layout->addWidget(help, 1);

    for (QComboBox* box : {statisticsBox, ionisationBox, gapNarrowingBox, materialBox}) {
        connect(box, &QComboBox::currentIndexChanged, this, [this] { ChoiceEdited(); });
    }
    for (QDoubleSpinBox* box : {donorDegeneracyBox, acceptorDegeneracyBox}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { ChoiceEdited(); });
    }
    for (QComboBox* box : {donorSpeciesBox, acceptorSpeciesBox}) {
        connect(box, &QComboBox::activated, this, [this, box](int i) {
            if (!filling_) emit DopantChosen(box->itemData(i).toString());
        });
    }
    connect(parameterTable, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { ParameterEdited(item); });
    connect(resetParametersButton, &QPushButton::clicked, this, [this] {
        setting_.parameters = physics::ModelParameters::For(setting_.choice.material);
        Refresh();
        emit SettingChanged();
    });
    connect(resetModelButton, &QPushButton::clicked, this, [this] {
        setting_ = {};
        Refresh();
        emit SettingChanged();
    });
    Show({});
}

void ModelSettingsGroup::ShowHeaders() {
    parameterTable->setHorizontalHeaderLabels({Tr(kParameterKeyTitle), Tr(kParameterSymbolTitle),
                                               Tr(kParameterValueTitle), Tr(kParameterUnitTitle),
                                               Tr(kParameterSourceTitle)});
}

void ModelSettingsGroup::Retranslate() {
    filling_ = true;
    NameChoices(statisticsBox, "statistics", physics::kAllStatistics);
    NameChoices(ionisationBox, "ionisation", physics::kAllIonisations);
    NameChoices(gapNarrowingBox, "gap_narrowing", physics::kAllGapNarrowings);
    NameChoices(materialBox, "material", physics::kAllMaterials);
    filling_ = false;
    ShowHeaders();
    help->setPlainText(HelpText());
    Refresh();
}

void ModelSettingsGroup::Show(const physics::ModelSetting& setting) {
    setting_ = setting;
    Refresh();
}

QString ModelSettingsGroup::HelpText() const {
    QStringList paragraphs;
    for (const ChoiceHelp& h : physics::ChoiceHelps()) {
        paragraphs << Tr(kHelpParagraph).arg(Q(h.name), Q(h.option), Q(h.key), Q(h.meaning)) +
                          u'\n' + Tr(kHelpSourcePrefix) + Q(h.source);
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

void ModelSettingsGroup::ChoiceEdited() {
    if (filling_) return;
    physics::ModelChoice c = setting_.choice;
    c.statistics = Chosen(statisticsBox, c.statistics,
                          [](std::string_view k) { return physics::ParseStatistics(k); });
    c.ionisation = Chosen(ionisationBox, c.ionisation,
                          [](std::string_view k) { return physics::ParseIonisation(k); });
    c.gapNarrowing = Chosen(gapNarrowingBox, c.gapNarrowing,
                            [](std::string_view k) { return physics::ParseGapNarrowing(k); });
    c.material = Chosen(materialBox, c.material,
                        [](std::string_view k) { return physics::ParseMaterial(k); });
    c.donorDegeneracy = donorDegeneracyBox->value();
    c.acceptorDegeneracy = acceptorDegeneracyBox->value();
    // A material brings its own band parameters; the models' parameters stay as set.
    if (c.material != setting_.choice.material) {
        setting_.parameters.material = physics::DefaultMaterialParameters(c.material);
    }
    setting_.choice = c;
    Refresh();
    emit SettingChanged();
}

void ModelSettingsGroup::ParameterEdited(QTableWidgetItem* item) {
    if (filling_ || item->column() != 2) return;
    const QTableWidgetItem* keyItem = parameterTable->item(item->row(), 0);
    if (!keyItem) return;
    const std::string key = U8(keyItem->text());
    double value = 0;
    if (!TryParseNumber(U8(item->text().trimmed()), value)) {
        const QString typed = item->text();
        Refresh();
        parameterNote->setText(Tr(kParameterNotANumber) + typed);
        return;
    }
    if (!physics::SetParameter(setting_.parameters, key, value)) return;
    Refresh();
    emit SettingChanged();
}

void ModelSettingsGroup::FillSpecies() {
    const bool silicon = setting_.choice.material == physics::MaterialId::Silicon;
    for (const auto& [box, kind] : {std::pair{donorSpeciesBox, physics::DopantKind::Donor},
                                    std::pair{acceptorSpeciesBox, physics::DopantKind::Acceptor}}) {
        box->clear();
        for (const physics::DopantSpecies& d :
             physics::Material(setting_.choice.material).dopants) {
            if (d.kind != kind) continue;
            box->addItem(
                Tr(kSpeciesItem)
                    .arg(Q(d.key), Q(d.name), Q(physics::ExactNumberText(d.energyMilli.value))),
                Q(d.key));
            box->setItemData(box->count() - 1, Tr(kHelpSourcePrefix) + Q(d.energyMilli.source),
                             Qt::ToolTipRole);
        }
        box->setEnabled(!silicon);
        box->setToolTip(silicon ? Tr(kSiliconDopantHint) : Tr(kMaterialDopantHint));
    }
}

void ModelSettingsGroup::Refresh() {
    filling_ = true;
    const physics::ModelChoice& c = setting_.choice;
    Select(statisticsBox, c.statistics, physics::kAllStatistics);
    Select(ionisationBox, c.ionisation, physics::kAllIonisations);
    Select(gapNarrowingBox, c.gapNarrowing, physics::kAllGapNarrowings);
    Select(materialBox, c.material, physics::kAllMaterials);
    donorDegeneracyBox->setValue(c.donorDegeneracy);
    acceptorDegeneracyBox->setValue(c.acceptorDegeneracy);
    FillSpecies();

    const std::vector<physics::ParameterRow> rows =
        physics::ParameterTable(setting_.choice, setting_.parameters);
    parameterTable->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const physics::ParameterRow& p = rows[r];
        const int row = static_cast<int>(r);
        parameterTable->setItem(row, 0, Cell(Q(p.key), false));
        parameterTable->setItem(row, 1, Cell(Q(p.symbol), false));
        QTableWidgetItem* value = Cell(Q(physics::ExactNumberText(p.value)), p.settable);
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        parameterTable->setItem(row, 2, value);
        parameterTable->setItem(row, 3, Cell(Q(p.unit), false));
        QTableWidgetItem* source = Cell(Q(p.source), false);
        source->setToolTip(Q(p.source));
        parameterTable->setItem(row, 4, source);
    }
    // The source takes the rest of the width; its whole text is its tip.
    for (int col = 0; col < 4; ++col) {
        parameterTable->resizeColumnToContents(col);
        parameterTable->setColumnWidth(col, std::min(parameterTable->columnWidth(col), 220));
    }

    const physics::MaterialModelRow at300 =
        physics::MaterialModelAt(setting_.parameters.material, 300);
    QString ni = Tr(kNi300Prefix) + Q(FormatSignificant(at300.ni / kPerCubicCentimetre, 4)) +
                 QStringLiteral(" cm⁻³");
    // Silicon's is the measured value the page's table compares with.
    std::optional<double> quoted;
    if (c.material == physics::MaterialId::Silicon) {
        quoted = kMeasuredNi300Quoted / kPerCubicCentimetre;
    } else if (const auto& q = physics::Material(c.material).quotedNi300) {
        quoted = q->value;
    }
    if (quoted) {
        ni += Tr(kNi300Quoted).arg(Q(FormatSignificant(*quoted, 3)));
    }
    parameterNote->setText(ni);
    modelLine->setText(Tr(kNextRunPrefix) + Q(physics::ModelLine(setting_)));
    filling_ = false;
}

}  // namespace fermi::window
