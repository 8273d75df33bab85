#include "ui/form1.h"

#include <QDateTime>
#include <QEvent>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <vector>

#include "platform/qt/error_display.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/text_qt.h"
#include "platform/qt/window_frame.h"
#include "ui/app_icon.h"
#include "ui/diagrams.h"

namespace zelta::ui {

namespace {

using pages::Content;
using pages::ControlKind;

QRect OuterFrame() {
    const pages::WindowDesign& window = pages::kWindow;
    return {window.left, window.top, window.outerWidth, window.outerHeight};
}

// The frame the design's inner size was made for: equal sides and bottom, the rest is the caption.
QMargins AssumedFrame() {
    const pages::WindowDesign& window = pages::kWindow;
    const int side = (window.outerWidth - window.clientWidth) / 2;
    return {side, window.outerHeight - window.clientHeight - side, side, side};
}

QStringList ToQStringList(const std::vector<std::string>& texts) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts) {
        list << qt::ToQString(text);
    }
    return list;
}

// The controls take the page's font, which they inherit from the moment they are made: a font set on each
// control afterwards would make every drop-down list build its popup at once, and lay each text out twice.
QWidget* NewPage() {
    auto* page = new QWidget();
    page->setFont(qt::DesignFont(pages::kControlFontHeight));
    return page;
}

}  // namespace

QFont BaseFont() {
    return qt::DesignFont(pages::kWindow.fontHeight);
}

QString CalculatedNow() {
    return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

TForm1::TForm1(qt::WindowServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)), separators_(services_.readSeparators()) {
    setObjectName(qt::ToQString(pages::kWindow.name));
    setWindowTitle(qt::ToQString(pages::kWindow.caption));
    setWindowIcon(AppIcon());
    setFont(BaseFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    setAutoFillBackground(true);
    // The window is designed by its outer frame. Until the window system reports the frame its manager
    // draws, and where it reports none, the inside is sized for the frame the design assumes.
    qt::PlaceOuterFrame(this, AssumedFrame(), OuterFrame());
    qt::WhenFrameKnown(this, [this](const QMargins& frame) {
        // A window the system started maximised or minimised keeps that state.
        if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
            qt::PlaceOuterFrame(this, frame, OuterFrame());
        }
    });

    CreateControls();
    BindControls();
    SetUpChainGrid();
    SetTabOrder();
    SetUpKeyboardAccess();
    ConnectHandlers();
    SetUpRowCommands();
    SetUpDetailsCommands();
    controls_.clear();
    show();
}

void TForm1::CreateControls() {
    const pages::PageControlDesign& design = pages::kPageControl;
    TabSheet = new qt::TPageControl(this);
    TabSheet->setGeometry(design.left, design.top, design.width, design.height);
    std::array<QWidget*, 2> pageWidgets{};
    for (std::size_t index = 0; index < design.pages.size(); ++index) {
        pageWidgets[index] = NewPage();
        TabSheet->addTab(pageWidgets[index], qt::ToQString(design.pages[index].caption));
    }
    TabSheet->setCurrentIndex(0);
    v1 = pageWidgets[pages::kStarPage];
    TabSheet2 = pageWidgets[pages::kChainPage];

    for (const pages::ControlDesign& control : pages::kControls) {
        controls_[control.name] =
            CreateControl(control, pageWidgets.at(static_cast<std::size_t>(control.page)));
    }
    for (const pages::ControlDesign& control : pages::kControls) {
        if (!control.labelFor.empty()) {
            static_cast<qt::TLabel*>(controls_.at(control.name))->setBuddy(controls_.at(control.labelFor));
        }
    }
}

QWidget* TForm1::CreateControl(const pages::ControlDesign& design, QWidget* page) {
    const QString text = qt::ToQString(pages::InitialText(design));
    QWidget* control = nullptr;
    switch (design.kind) {
        case ControlKind::kPicture:
            control = new qt::TImage(
                design.content == Content::kStarDiagram ? StoredStarDiagram : StoredChainDiagram, page);
            break;
        case ControlKind::kLabel:
            control = new qt::TLabel(text, page);
            break;
        case ControlKind::kDropDownList:
            control = new qt::TComboBox(ToQStringList(pages::InitialItems(design)), page);
            break;
        case ControlKind::kEditField:
            control = new qt::TEdit(text, page);
            break;
        case ControlKind::kButton:
            control = new qt::TButton(text, page);
            break;
        case ControlKind::kTextGrid: {
            auto* grid = new qt::TStringGrid(pages::kChainGrid.columns, pages::kChainGrid.rows, page);
            grid->SetDefaultRowHeight(pages::kChainGrid.rowHeight);
            control = grid;
            break;
        }
    }
    control->setObjectName(qt::ToQString(design.name));
    if (design.width > 0) {
        control->setGeometry(design.left, design.top, design.width, design.height);
    } else {
        control->move(design.left, design.top);
    }
    return control;
}

// The members by the role each control plays in the design.
void TForm1::BindControls() {
    using enum pages::Role;
    using enum TSensorKind;
    Bind(Image1, kStarDiagram);
    Bind(Label1, kCountLabel, skLir);
    Bind(Label2, kCountLabel, skLif);
    Bind(Label3, kCountLabel, skLiv);
    Bind(Label4, kCountLabel, skLiz);
    Bind(ComboBox1, kCountSelector, skLir);
    Bind(ComboBox2, kCountSelector, skLif);
    Bind(ComboBox3, kCountSelector, skLiv);
    Bind(ComboBox4, kCountSelector, skLiz);
    Bind(Label5, kStarResistanceLabel);
    Bind(Edit1, kStarResistance);
    Bind(Label6, kStarResistanceUnitLabel);
    Bind(Button1, kStarCalculate);
    Bind(Label7, kStarResult);
    Bind(Image2, kChainDiagram);
    Bind(Label8, kSegmentLabel);
    Bind(Edit2, kLength);
    Bind(Label9, kLengthUnitLabel);
    Bind(ComboBox5, kKindChooser);
    Bind(Button2, kAdd);
    Bind(StringGrid1, kChainGrid);
    Bind(Button3, kRemove);
    Bind(Label10, kChainResistanceLabel);
    Bind(Edit4, kChainResistance);
    Bind(Label11, kChainResistanceUnitLabel);
    Bind(Button4, kChainCalculate);
    Bind(Label12, kChainResult);
}

// The grid's construction, in the designed order; it keeps the size it is given last.
void TForm1::SetUpChainGrid() {
    const pages::GridDesign& grid = pages::kChainGrid;
    for (int column = 0; column < grid.columns; ++column) {
        StringGrid1->SetCell(column, 0, qt::ToQString(grid.headers.at(static_cast<std::size_t>(column))));
    }
    for (int column = 0; column < grid.columns; ++column) {
        StringGrid1->SetColWidth(column, grid.columnWidths.at(static_cast<std::size_t>(column)));
    }
    for (int row = 0; row < grid.rows; ++row) {
        StringGrid1->SetRowHeight(row, grid.rowHeight);
    }
    StringGrid1->resize(pages::GridWidth(grid), pages::GridHeight(grid));
}

void TForm1::SetTabOrder() {
    std::array<std::vector<std::pair<int, QWidget*>>, 2> order;
    for (const pages::ControlDesign& design : pages::kControls) {
        QWidget* control = controls_.at(design.name);
        if (design.tabOrder == pages::kNoTabStop) {
            control->setFocusPolicy(Qt::NoFocus);
            continue;
        }
        if (design.skippedByTab) {
            control->setFocusPolicy(Qt::ClickFocus);
        }
        order.at(static_cast<std::size_t>(design.page)).emplace_back(design.tabOrder, control);
    }
    for (auto& page : order) {
        std::sort(page.begin(), page.end());
        for (std::size_t index = 1; index < page.size(); ++index) {
            QWidget::setTabOrder(page[index - 1].second, page[index].second);
        }
    }
}

// What the keyboard alone needs beyond the Tab order. Ctrl+Tab and Ctrl+Shift+Tab turn the pages wherever
// the focus is: left to the page control, the chord would be taken as a key by the typing fields and the
// drop-down lists. The kind chooser is passed by Tab, so Alt+Down in the length field, the key that opens a
// drop-down list, moves onto the chooser beside it. And as the chooser has no label of its own, a screen
// reader describes it by the grid column it fills.
void TForm1::SetUpKeyboardAccess() {
    const auto turnPage = [this](int step) {
        const int pages = TabSheet->count();
        TabSheet->setCurrentIndex((TabSheet->currentIndex() + step + pages) % pages);
    };
    auto* nextPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(nextPage, &QShortcut::activated, this, [turnPage] { turnPage(1); });
    auto* previousPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previousPage, &QShortcut::activated, this, [turnPage] { turnPage(-1); });

    auto* toKinds = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Down), Edit2);
    toKinds->setContext(Qt::WidgetShortcut);
    connect(toKinds, &QShortcut::activated, this, [this] { ComboBox5->setFocus(Qt::ShortcutFocusReason); });
    ComboBox5->setAccessibleDescription(StringGrid1->Cell(2, 0));
}

// Every signal reaches its handler here, each through the guard that hands its errors to the error display.
void TForm1::ConnectHandlers() {
    ComboBox1->OnChange = [this] { qt::Guarded(services_.showError, [this] { ComboBox1Change(); }); };
    ComboBox2->OnChange = [this] { qt::Guarded(services_.showError, [this] { ComboBox2Change(); }); };
    ComboBox3->OnChange = [this] { qt::Guarded(services_.showError, [this] { ComboBox3Change(); }); };
    ComboBox4->OnChange = [this] { qt::Guarded(services_.showError, [this] { ComboBox4Change(); }); };
    Edit1->OnKeyPress = [this](QChar& key) { qt::Guarded(services_.showError, [&] { Edit1KeyPress(key); }); };
    Edit2->OnKeyPress = [this](QChar& key) { qt::Guarded(services_.showError, [&] { Edit2KeyPress(key); }); };
    Edit4->OnKeyPress = [this](QChar& key) { qt::Guarded(services_.showError, [&] { Edit4KeyPress(key); }); };
    connect(Button1, &QPushButton::clicked, this,
            [this] { qt::Guarded(services_.showError, [this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { qt::Guarded(services_.showError, [this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this,
            [this] { qt::Guarded(services_.showError, [this] { Button3Click(); }); });
    connect(Button4, &QPushButton::clicked, this,
            [this] { qt::Guarded(services_.showError, [this] { Button4Click(); }); });
}

void TForm1::ShowOutcome(qt::TLabel* resultLine, const pages::Outcome& outcome) {
    switch (outcome.kind) {
        case pages::OutcomeKind::kInputError:
            qt::ShowInputError(qt::ToQString(outcome.text));
            return;
        case pages::OutcomeKind::kError:
            qt::ShowError(services_.showError, Exception(outcome.text));
            return;
        case pages::OutcomeKind::kRefusal: {
            const pages::Rgb red = pages::kRefusalColour;
            resultLine->SetFontColor(QColor(red.red, red.green, red.blue));
            break;
        }
        case pages::OutcomeKind::kResult:
            resultLine->SetFontColor(qt::WindowTextColor());
            break;
    }
    resultLine->SetCaption(qt::ToQString(outcome.text));
}

// The system announces a change of the regional settings: typing, conversion and formatting follow at once.
void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        qt::Guarded(services_.showError, [this] { separators_ = services_.readSeparators(); });
    }
    QWidget::changeEvent(event);
}

}  // namespace zelta::ui
