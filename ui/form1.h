#pragma once
// The calculator's one window: the star page (v1) and the chain page (TabSheet2). A view: it builds its
// controls from the window's design, hands each event to the page rules and shows what they answer.

#include <QMenu>
#include <QShortcut>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pages/chain_list.h"
#include "pages/design.h"
#include "pages/outcome.h"
#include "pages/star_page.h"
#include "platform/number_text.h"
#include "platform/qt/widgets.h"
#include "platform/qt/window_services.h"
#include "ui/page_calculations.h"

class QTimer;

namespace zelta::ui {

// The window's base font, in which its page tabs are written. The program makes it the application's font
// before the window is built, so that its error boxes speak in the window's face, and no edit field lays out
// its first, empty line in a desktop face the window never shows.
QFont BaseFont();

class DetailsWindow;

class TForm1 : public QWidget {
public:
    explicit TForm1(qt::WindowServices services, QWidget* parent = nullptr);

    // The page control and its pages.
    qt::TPageControl* TabSheet;
    QWidget* v1;
    QWidget* TabSheet2;

    // Star page.
    qt::TImage* Image1;
    qt::TLabel* Label1;
    qt::TLabel* Label2;
    qt::TLabel* Label3;
    qt::TLabel* Label4;
    qt::TComboBox* ComboBox1;
    qt::TComboBox* ComboBox2;
    qt::TComboBox* ComboBox3;
    qt::TComboBox* ComboBox4;
    qt::TLabel* Label5;
    qt::TEdit* Edit1;
    qt::TLabel* Label6;
    qt::TButton* Button1;
    qt::TLabel* Label7;

    // Chain page.
    qt::TImage* Image2;
    qt::TLabel* Label8;
    qt::TEdit* Edit2;
    qt::TLabel* Label9;
    qt::TComboBox* ComboBox5;
    qt::TButton* Button2;
    qt::TStringGrid* StringGrid1;
    qt::TButton* Button3;
    qt::TLabel* Label10;
    qt::TEdit* Edit4;
    qt::TLabel* Label11;
    qt::TButton* Button4;
    qt::TLabel* Label12;

    // The chain page's listed segments, shown as rows 1 to N of StringGrid1.
    const pages::ChainList& Chain() const { return chain_; }

    // The separators typing, conversion and formatting use now.
    const NumberSeparators& Separators() const { return separators_; }

    // Star page handlers.
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void Edit1KeyPress(QChar& key);
    void Button1Click();

    // Chain page handlers.
    void Edit2KeyPress(QChar& key);
    void Edit4KeyPress(QChar& key);
    void Button2Click();
    void Button3Click();
    void Button4Click();

    // Chain page: rows in and out of files and the clipboard (the grid's context menu and Ctrl+O, Ctrl+S,
    // Ctrl+C, Ctrl+V while the page is in front; a file dropped on the window is opened).
    void OpenRows();
    void OpenRowsFile(const QString& path);
    void SaveRowsAs();
    void CopyRows();
    void PasteRows();
    QMenu* RowsMenu() const { return rowsMenu_; }

    // The last calculation of the page in front, in a window of details and as a report to hand in (the
    // result lines' and the grid's context menus, and Ctrl+D and Ctrl+P on either page).
    void ShowDetails();
    void MakeReport();
    DetailsWindow* Details() const { return details_; }
    QMenu* ResultMenu() const { return resultMenu_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateControls();
    QWidget* CreateControl(const pages::ControlDesign& design, QWidget* page);
    template <class Control>
    void Bind(Control*& member, pages::Role role, TSensorKind sensor = TSensorKind::skLir) {
        member = static_cast<Control*>(controls_.at(pages::ControlWith(role, sensor).name));
    }
    void BindControls();
    void SetUpChainGrid();
    void SetTabOrder();
    void SetUpKeyboardAccess();
    void ConnectHandlers();
    void SetUpRowCommands();
    void RunRowCommand(pages::RowCommand command);
    void ShowChainBatch(const pages::ChainBatch& batch);
    void SetUpDetailsCommands();
    // A command of the context menus and its window shortcut.
    struct Command {
        QAction* action;
        QShortcut* shortcut;
    };
    Command NewCommand(std::string_view caption, Qt::Key key, std::function<void()> run);
    bool ChainInFront() const;
    void Remember(StarCalculation calculation);
    void Remember(ChainCalculation calculation);
    void FollowInDetails();
    void AskAnswers();
    std::string ReportOfPageInFront(const pages::ReportFields& fields) const;
    void SaveReportPdf(const QString& html);
    void PrintReport(const QString& html);

    // The count selectors in catalogue order.
    std::array<qt::TComboBox*, pages::kCountSelectors> CountSelectors() const;
    std::array<std::string, pages::kCountSelectors> CountTexts() const;
    // The count selectors' exclusivity after the user changed one of them.
    void ResetCountsAfterChangeOf(std::size_t changed);
    // What a button came to: the result line's text and colour, the input error box, or the error display.
    void ShowOutcome(qt::TLabel* resultLine, const pages::Outcome& outcome);
    void ShowChainChange(const pages::ChainChange& change);

    qt::WindowServices services_;
    NumberSeparators separators_;
    pages::ChainList chain_;
    std::map<std::string_view, QWidget*> controls_;  // by design name, while the window is being built
    QMenu* rowsMenu_ = nullptr;
    std::vector<QShortcut*> rowShortcuts_;
    std::optional<StarCalculation> starCalculation_;
    std::optional<ChainCalculation> chainCalculation_;
    int chainCalculations_ = 0;
    DetailsWindow* details_ = nullptr;  // made when first asked for
    QTimer* askAnswers_ = nullptr;      // asks the answers once the page's changes of this turn are over
    QMenu* resultMenu_ = nullptr;
};

}  // namespace zelta::ui
