// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/analysis/result_analysis.h"
#include "core/calc/reference_solver.h"
#include "core/compare/references.h"
#include "core/conditions/selection_model.h"
#include "core/request/run_inputs.h"
#include "core/session/session.h"
#include "window/app/file_dialog.h"
#include "window/app/pages.h"
#include "window/app/services.h"
#include "window/widgets/growth_layout.h"

class QAbstractButton;
class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;

namespace fermi {
struct CalcRecord;
}  // namespace fermi

namespace fermi::window {

class AboutBoxDialog;
class BalancePage;
class ChartView;
class LiveCalculation;
class LivePanel;
class AnalysisSection;
class DiagnosticsPage;
class ModelPage;
class TransportPage;
class FitPage;
struct ExtraSeries;
struct TransportReference;
class HelpPanel;
class TextGrid;
class WindowHost;

// The main window. It owns the core's session (the calculation record, the selections,
// the current result, the references and the analyses), every control and the menus; the
// object names that automation finds the controls by are set from app/object_names.h.
// Every command is the session's: the handlers in app/window_host.cpp gather what the user
// chose and call it, with the window as its host. The charts are in views/chart_view, the
// page 詳細 in views/diagnostics_page, the solver in the core's calc/sweep.
class MainWindow final : public QMainWindow {
    Q_OBJECT

    // Declared first: the record below is the session's.
    std::unique_ptr<PlatformServices> services_;
    std::unique_ptr<WindowHost> host_;
    std::unique_ptr<Session> session_;
    // Live recalculation, whose worker shows its results through the session.
    std::unique_ptr<LiveCalculation> live_;

  public:
    /// Builds the window with its start-up values and the hidden About box; the services
    /// answer every box and dialog (the desktop's own when none are given).
    explicit MainWindow(std::unique_ptr<PlatformServices> services = nullptr,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    /// The window's size at start-up; every control has its start place at this size.
    static constexpr QSize kStartSize{675, 514};
    /// How long after showing the window its frame is looked at to keep it on the screen.
    static constexpr int kFramedAfterMs = 300;

    /// The session every command of the window goes through.
    Session& CoreSession() { return *session_; }
    const Session& CoreSession() const { return *session_; }
    /// The session's calculation record.
    CalcRecord& State;
    PlatformServices& Services() { return *services_; }
    /// The choices of condition, species and material that the buttons show.
    SelectionModel& SelectionState() { return session_->Selections(); }
    /// The button of a condition (1 to 6), a donor or an acceptor species; null for a
    /// code that has none.
    QRadioButton* ConditionButton(std::int32_t kind) const;
    QRadioButton* DonorButton(std::int32_t code) const;
    QRadioButton* AcceptorButton(std::int32_t code) const;

    /// Runs a handler to its end. A failure it raises ends it where it occurs and is shown
    /// in an error box; nothing is rolled back and the window goes on.
    void Guarded(const std::function<void()>& handler);

    /// The texts of the eight impurity inputs, in DopantInput order.
    DopantTexts DopantInputTexts() const;
    /// Writes the eight impurity inputs, in DopantInput order.
    void SetDopantInputTexts(const DopantTexts& texts);
    /// Writes the texts a choice preset into their inputs.
    void ApplyPresets(const PresetTexts& presets);
    /// Removes every point of the five chart series (and empties the diagnostics page).
    void ClearAllSeries();
    /// Shows the diagnostics of the current result on the page "詳細".
    void RefreshDiagnostics();
    /// Shows the majority-carrier verdict in its two fields, with the note beside them when
    /// rounding decided it (repeated on the page "詳細").
    void ShowVerdict(const Verdict& verdict);
    /// After the charts were filled: draws the band edges and dopant levels of the record
    /// beside the plotted rows.
    void ResultPlotted(const std::vector<PlotPoint>& rows);

    /// The references the session compares with the current result.
    const ReferenceList& References() const { return session_->References(); }
    /// Draws the session's references on the three result charts and lists them in the
    /// menu "比較から外す".
    void DrawReferences();
    /// Shows the findings of the session's analyses on the pages "詳細" and "モデル", and
    /// as the charts' region bands and fit lines (drawn at the charts' next refresh).
    void RefreshAnalysis();
    /// Empties the findings, as when there is no result.
    void ClearAnalysis();
    /// Shows the transport quantities of the current result on the page "輸送", under the
    /// model chosen there, or why it has none.
    void RefreshTransport();
    /// Draws the references' transport curves on the page "輸送" (under its model).
    void DrawTransportReferences();

    // The physics models (app/main_window_model.cpp).
    /// Shows the session's model in the group "モデル設定" and which species choices apply.
    void RefreshModelSettings();
    /// Names the current result's model on every result page and in the charts' legends,
    /// when it is not the Run's (which leaves the pages as they always were).
    void ShowResultModel();

    // The fit to measured data (app/main_window_fit.cpp).
    /// Shows the session's measured data and their last fit on the page "フィット" and
    /// draws the points on the density charts.
    void ShowMeasuredData();
    /// The measured points as the density charts' reference series (none without data).
    std::vector<ExtraSeries> MeasuredSeries(bool logarithmic) const;
    /// Measured R_H and rho as a reference of the page "輸送"; none for density data.
    std::optional<TransportReference> MeasuredTransport() const;
    /// "測定データを読み込み...": a measured-data file through the dialog, into the session.
    void loadMeasuredData();
    /// The button "フィット": the session's fit with the options the page sets.
    void fitMeasuredData();

    /// Whether the inputs shown differ from those of the result shown (the result pages
    /// say so until the next Run or load).
    bool ResultStale() const { return resultStale_; }
    /// Moves the window, and shrinks it when it has to, so that it lies whole in the free
    /// area of its screen (the desktop's panels left out), at any scale.
    void ClampToScreen();

  signals:
    /// The inputs came to differ from the result shown, or a new result matches them.
    void ResultStaleChanged(bool stale);

  public:
    // Handlers, named after what they do.
    void run();
    void closeUsageHelp();
    void showLogDensityChart();
    void showLinearDensityChart();
    void clearResult();
    void closeUpdateHistory();
    void select9xFamily();
    void selectNtFamily();
    void selectSilicon();
    // The choice buttons drive the selection model; the texts it presets go into the inputs.
    void SelectCondition(std::int32_t kind);
    void SelectDonor(std::int32_t code);
    void SelectAcceptor(std::int32_t code);
    void saveKe9File();
    void saveKekFile();
    void loadKe9File();
    void loadKekFile();
    void exportTextFile();
    void exitProgram();
    void showUsageHelp();
    void showAboutBox();
    void showUpdateHistory();
    // The menu "表示言語": shows the window in a language and keeps it for the next start.
    void chooseJapanese();
    void chooseEnglish();
    // A chart's context menu: "画像として保存...".
    void saveChartPicture(ChartView& chart);
    // The menu "比較": the current result, or a result file, as a reference.
    void addResultToComparison();
    void loadReferenceFile();
    // The reference solver's curves of the result shown, as references.
    void addReferenceSolution();
    void addFermiDiracSolution();
    void clearComparison();

    // Above and below the pages.
    QLabel* importantMark = nullptr;
    QLabel* importantNotice = nullptr;
    QTabWidget* pages = nullptr;
    QPushButton* runButton = nullptr;
    QPushButton* clearButton = nullptr;
    QLabel* progressLabel = nullptr;
    QProgressBar* progressBar = nullptr;

    // "設定1": doping condition and dopant values.
    DopingPage* dopingPage = nullptr;
    // "設定２": temperatures, species, material.
    TemperaturePage* temperaturePage = nullptr;
    // "結果": the result grid, the hidden panes and the verdict.
    ResultPage* resultPage = nullptr;
    // The chart pages.
    DensityChartPage* densityPage = nullptr;
    FermiChartPage* fermiPage = nullptr;
    // "詳細": the diagnostics of the result.
    DiagnosticsPage* diagnosticsPage = nullptr;
    // On "詳細": the regions and the activation-energy fits of the result.
    AnalysisSection* analysisSection = nullptr;
    // "モデル": the constants and the model behind the numbers.
    ModelPage* modelPage = nullptr;
    // "輸送": resistivity, Hall coefficient and mobilities of the result.
    TransportPage* transportPage = nullptr;
    // "フィット": the fit of the model to measured data.
    FitPage* fitPage = nullptr;

    // The floating help panels.
    HelpPanel* usageHelpPanel = nullptr;
    QPlainTextEdit* usageHelpText = nullptr;
    QPushButton* usageHelpOkButton = nullptr;
    HelpPanel* updateHistoryPanel = nullptr;
    QPlainTextEdit* updateHistoryText = nullptr;
    QPushButton* updateHistoryOkButton = nullptr;

    // The menu bar, its submenus and items.
    QMenuBar* mainMenu = nullptr;
    QMenu* fileMenu = nullptr;
    QMenu* fileSaveMenu = nullptr;
    QAction* fileSaveKe9Action = nullptr;
    QAction* fileSaveKekAction = nullptr;
    QMenu* fileLoadMenu = nullptr;
    QAction* fileLoadKe9Action = nullptr;
    QAction* fileLoadKekAction = nullptr;
    QAction* fileExportTextAction = nullptr;
    QAction* fileLoadMeasuredAction = nullptr;
    QAction* fileExitAction = nullptr;
    QMenu* helpMenu = nullptr;
    QAction* helpUsageAction = nullptr;
    QAction* helpAboutAction = nullptr;
    QAction* helpUpdateHistoryAction = nullptr;
    QMenu* languageMenu = nullptr;
    QAction* japaneseAction = nullptr;
    QAction* englishAction = nullptr;

    // The comparison's commands, in the result charts' context menus.
    QAction* compareAddAction = nullptr;
    QAction* compareLoadAction = nullptr;
    QAction* compareReferenceAction = nullptr;
    QAction* compareFermiDiracAction = nullptr;
    QMenu* compareRemoveMenu = nullptr;
    QAction* compareClearAction = nullptr;

    // The Fermi-level chart's context menu: the band edges and levels on or off.
    QAction* showLevelsAction = nullptr;
    // The density and Fermi-level charts' context menus: the regions' bands on or off; the
    // logarithmic density chart's: the fitted activation-energy lines on or off.
    QAction* showRegionsAction = nullptr;
    QAction* showFitLinesAction = nullptr;

    // The About box, created hidden after the window.
    AboutBoxDialog* aboutBox = nullptr;

    // The charge balance (main_window_balance.cpp): its page, at the temperature of the row
    // chosen in the grid, on a chart or by the page's slider.
    BalancePage* balancePage = nullptr;
    /// Draws the balance of the current result at the chosen temperature (the row nearest
    /// it), or says why there is none; a page not in view is drawn when it comes into view.
    void RefreshBalance();
    /// Chooses the balance's row, or the row nearest a temperature.
    void ChooseBalanceRow(int row);
    void ChooseBalanceTemperature(double kelvin);

    // Live recalculation (main_window_live.cpp): the menu "計算" with its checkable item
    // "自動計算" (off at first, then as last left), the sliders' panel beside the window
    // and the refusal shown beside the input it names.
    QMenu* calculationMenu = nullptr;
    QAction* liveAction = nullptr;
    LivePanel* livePanel = nullptr;
    QLabel* liveRefusalLabel = nullptr;
    LiveCalculation& Live() { return *live_; }
    /// An input was changed by the user: recalculates while live recalculation is on.
    void InputEdited();
    /// The refusal shown beside an input now; empty when none.
    QString LiveRefusal() const;
    /// The control a refusal of this input is shown beside.
    QWidget* InputControl(int role) const;

    // The file dialogs of the File menu's commands.
    FileDialog exportDialog{FileDialog::Kind::Save, kExportDialogDef};
    FileDialog kekSaveDialog{FileDialog::Kind::Save, kKekSaveDialogDef};
    FileDialog kekOpenDialog{FileDialog::Kind::Open, kKekOpenDialogDef};
    FileDialog ke9SaveDialog{FileDialog::Kind::Save, kKe9SaveDialogDef};
    FileDialog ke9OpenDialog{FileDialog::Kind::Open, kKe9OpenDialogDef};
    FileDialog referenceOpenDialog{FileDialog::Kind::Open, kReferenceOpenDialogDef};
    FileDialog measuredOpenDialog{FileDialog::Kind::Open, {"MeasuredOpenDialog", "csv", {}, false}};

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    using Handler = void (MainWindow::*)();

    void createPages();
    void createDiagnosticsPage();
    void createAnalysisViews();
    void createTransportPage();
    // The page "輸送"'s charts: their pictures and the comparison's commands.
    void createTransportTools();
    /// The comparison's items at the foot of a chart's context menu.
    void addComparisonItems(ChartView& chart);
    // The page "フィット", its menu item and its charts' pictures.
    void createFitPage();
    // The tab of the page "詳細": marked, with the warning as its tip, while the page warns.
    void markDiagnosticsTab();
    // The analysis' guides on the charts: the regions' bands and the fitted lines.
    void DrawAnalysisGuides();
    void createPanels();
    // The notice above the pages: its mark as wide as its text needs.
    void fitNoticeLine();
    void showHelpTexts();
    void createMenus();
    // Every text again in the language chosen, after a switch.
    void retranslate();
    void showLanguageChoice();
    void chooseLanguage(Language language);
    // The text of an unused input ("設定なし") in the language chosen.
    void TranslateNotSetInputs();
    // The quantities the charts name in their legend, readout and copy.
    void setChartQuantities();
    // The result pages' note while the inputs differ from the result's.
    void createStaleResultWatch();
    void inputsChanged();
    void commandEnded();
    void showStaleNote();
    void createConnections();
    void createChartTools();
    void createResizing();
    void createBalancePage();
    void showBalanceRow(int row);
    // The balance or the reason for none, drawn again in the language chosen.
    void retranslateBalance();
    void createLive();
    void setLive(bool on);
    // The hint and a refusal shown, again in the language chosen.
    void retranslateLive();
    void showLiveRefusal(const QString& message, int role);
    void clearLiveRefusal();
    // The texts of the eight dopant inputs and the condition, to the sliders' panel.
    void syncLivePanel();

    // Fits the pages, the grid and the charts to the window's size.
    void placeControls();
    // The stated colours of the notice, the legend and the warning tab on a light window,
    // readable variants of them on a dark one.
    void applyTextColours();
    void createCompareMenu();
    void createModelSettings();
    // The user's change in the group "モデル設定", handed to the session.
    void modelSettingChanged();
    // A dopant of the material's table chosen: its energy preset.
    void materialDopantChosen(const QString& key);
    // The energies of the first donor and acceptor of a newly chosen material.
    void presetMaterialDopants();
    /// The inputs as the controls hold them.
    RunInputs Inputs() const;

    void onClick(QAbstractButton* button, Handler handler);
    void onSelect(QRadioButton* button, Handler handler);
    void onSelect(QRadioButton* button, std::function<void()> action);
    void onTrigger(QAction* action, Handler handler);

    std::array<QRadioButton*, 6> conditionButtons_{};  // by condition kind
    std::array<QRadioButton*, 3> donorButtons_{};      // by species code
    std::array<QRadioButton*, 4> acceptorButtons_{};
    GrowthLayout growth_;
    VerdictDoubt verdictDoubt_ = VerdictDoubt::None;  // of the verdict shown
    double balanceKelvin_ = 300;                      // the temperature the balance follows
    bool balanceStale_ = false;  // the balance page was not drawn for the current result
    QWidget* refusedControl_ = nullptr;
    Verdict shownVerdict_{kVerdictUnknown, kVerdictUnknown};
    bool placedOnScreen_ = false;
    // The inputs of the result shown, as the window showed them when it came; none without
    // a result. resultsShown_ counts the results drawn, to tell a new one.
    std::optional<RunInputs> resultInputs_;
    int resultsShown_ = 0;
    int resultsSeen_ = 0;
    bool resultStale_ = false;
    int commandDepth_ = 0;

    friend class WindowHost;
};

}  // namespace fermi::window
