// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/services.h"
#include "calc/calc_state.h"
#include "calc/run_inputs.h"
#include "commands/command_host.h"
#include "conditions/selection_model.h"
#include "files/file_dialog.h"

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

namespace fermi::window {

class TAboutBox;
class TChart;
class TDiagnosticsPage;
class THelpPanel;
class TStringGrid;

// The main window. It owns the calculation record and every control; the controls carry
// their names as object names. Each handler is defined in the folder of its subsystem:
// app (help, About, Exit), calc (Run), conditions (presets), views (charts, Clear) and
// files (save, load, export).
class TForm1 final : public QMainWindow {
    Q_OBJECT

  public:
    /// Builds the window with its start-up values and the hidden About box; the services
    /// answer every box and dialog (the desktop's own when none are given).
    explicit TForm1(std::unique_ptr<PlatformServices> services = nullptr,
                    QWidget* parent = nullptr);
    ~TForm1() override;

    TCalcState State;
    PlatformServices& Services() { return *services_; }
    /// The choices of condition, species and material that the buttons show.
    SelectionModel& SelectionState() { return selections_; }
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
    /// Puts the result header line as the only line into Memo1 and RichEdit1.
    void ShowHeaderLine();
    /// Writes the texts a choice preset into their inputs.
    void ApplyPresets(const PresetTexts& presets);
    /// Removes every point of the five chart series (and empties the diagnostics page).
    void ClearAllSeries();
    /// Shows the diagnostics of the current result on the page "詳細".
    void RefreshDiagnostics();

    // Handlers, named after the events they serve.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button8Click();
    void RadioButton7Click();
    void RadioButton8Click();
    void RadioButton11Click();
    // The choice buttons drive the selection model; the texts it presets go into the inputs.
    void SelectCondition(std::int32_t kind);
    void SelectDonor(std::int32_t code);
    void SelectAcceptor(std::int32_t code);
    void N981Click();
    void NT1Click();
    void N982Click();
    void NT2Click();
    void Close1Click();
    void Exit1Click();
    void U1Click();
    void About1Click();
    void K1Click();
    // A chart's context menu: "画像として保存...".
    void SavePictureClick(TChart& chart);

    // Above and below the pages.
    QLabel* Label32 = nullptr;
    QLabel* Label33 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button5 = nullptr;
    QLabel* Label24 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // "設定1": doping condition and dopant values.
    QWidget* TabSheet1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QLabel* Label12 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QLabel* Label16 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;

    // "設定２": temperatures, species, material.
    QWidget* TabSheet2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* Label17 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label29 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QLabel* Label30 = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    QRadioButton* RadioButton7 = nullptr;
    QRadioButton* RadioButton8 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QRadioButton* RadioButton9 = nullptr;
    QRadioButton* RadioButton12 = nullptr;
    QRadioButton* RadioButton13 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QRadioButton* RadioButton10 = nullptr;
    QRadioButton* RadioButton14 = nullptr;
    QRadioButton* RadioButton15 = nullptr;
    QRadioButton* RadioButton16 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QRadioButton* RadioButton11 = nullptr;

    // "結果": the result grid, the hidden panes and the verdict.
    QWidget* TabSheet3 = nullptr;
    TStringGrid* StringGrid1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QLabel* Label21 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLabel* Label22 = nullptr;
    QLineEdit* Edit8 = nullptr;

    // The chart pages.
    QWidget* TabSheet4 = nullptr;
    TChart* Chart1 = nullptr;
    TChart* Chart3 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QWidget* TabSheet5 = nullptr;
    TChart* Chart2 = nullptr;
    // "詳細": the diagnostics of the result.
    TDiagnosticsPage* TabSheet6 = nullptr;

    // The floating help panels.
    THelpPanel* Panel1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPushButton* Button2 = nullptr;
    THelpPanel* Panel3 = nullptr;
    QPlainTextEdit* Memo4 = nullptr;
    QPushButton* Button8 = nullptr;

    // The menu bar, its submenus and items.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* FileF1 = nullptr;
    QMenu* Save1 = nullptr;
    QAction* N981 = nullptr;
    QAction* NT1 = nullptr;
    QMenu* N1 = nullptr;
    QAction* N982 = nullptr;
    QAction* NT2 = nullptr;
    QAction* Close1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* H1 = nullptr;
    QAction* U1 = nullptr;
    QAction* About1 = nullptr;
    QAction* K1 = nullptr;

    // The About box, created hidden after the window.
    TAboutBox* AboutBox = nullptr;

    // The file dialogs of the File menu's commands.
    TFileDialog SaveDialog1{TFileDialog::Kind::Save, kSaveDialog1};
    TFileDialog SaveDialog2{TFileDialog::Kind::Save, kSaveDialog2};
    TFileDialog OpenDialog1{TFileDialog::Kind::Open, kOpenDialog1};
    TFileDialog SaveDialog3{TFileDialog::Kind::Save, kSaveDialog3};
    TFileDialog OpenDialog2{TFileDialog::Kind::Open, kOpenDialog2};

  private:
    using Handler = void (TForm1::*)();

    void createPages();
    void createTabSheet1();
    void createTabSheet2();
    void createTabSheet3();
    void createTabSheet4();
    void createTabSheet5();
    void createTabSheet6();
    void createPanels();
    void createMenus();
    void createConnections();
    void createChartTools();

    void onClick(QAbstractButton* button, Handler handler);
    void onSelect(QRadioButton* button, Handler handler);
    void onSelect(QRadioButton* button, std::function<void()> action);
    void onTrigger(QAction* action, Handler handler);

    std::unique_ptr<PlatformServices> services_;
    SelectionModel selections_;
    std::unique_ptr<CommandHost> host_;
    std::array<QRadioButton*, 6> conditionButtons_{};  // by condition kind
    std::array<QRadioButton*, 3> donorButtons_{};      // by species code
    std::array<QRadioButton*, 4> acceptorButtons_{};
};

}  // namespace fermi::window
