#include "platform/qt/widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <utility>

namespace zelta::qt {

namespace {

constexpr int kListItemHeight = 20;

// Every row of a drop-down list is exactly as high as the window was designed with.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(kListItemHeight);
        return size;
    }
};

// The part of a cell's text that reaches into a cell width pixels wide: the characters up to the first that
// ends beyond the edge, and one more, which may still shape the last glyph shown (the second half of a
// surrogate pair, a combining mark).
QString VisiblePart(const QString& text, const QFontMetrics& metrics, int width) {
    qsizetype end = 0;
    for (int advance = 0; end < text.size() && advance <= width; ++end) {
        advance += metrics.horizontalAdvance(text.at(end));
    }
    return text.left(end + 1);
}

// Writes a grid cell's text clipped at the cell's edge. Only the part that reaches into the cell is laid
// out: a pasted length of 32 767 characters would otherwise be laid out whole on every paint of its row,
// only to be cut off a hundred pixels in.
class ClippedCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = VisiblePart(option->text, option->fontMetrics, option->rect.width());
    }
};

// The grid's header row. Qt measures header sections in bold, for the highlighted section; this header
// never highlights, so it is measured as it is drawn, in its own font, and no bold face is loaded for it.
class GridHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override {
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.section = logicalIndex;
        option.text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
        option.fontMetrics = fontMetrics();
        return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    }
};

bool IsMonochrome(const QImage& image) {
    return (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB) &&
           image.colorCount() == 2;
}

// One row of a one-bit picture, whole bytes from firstByte to lastByte, as 32-bit pixels.
template <bool MostSignificantFirst>
void ExpandRow(const uchar* bits, int firstByte, int lastByte, const QRgb (&colours)[2], QRgb* out) {
    for (int byte = firstByte; byte <= lastByte; ++byte, out += 8) {
        const unsigned value = bits[byte];
        for (int bit = 0; bit < 8; ++bit) {
            out[bit] = colours[(value >> (MostSignificantFirst ? 7 - bit : bit)) & 1];
        }
    }
}

// Paints the part of a one-bit picture inside area, one 32-bit pixel per bit, a band of rows at a time. The
// painter would convert the whole bitmap on every paint through its generic path, into a fresh buffer as
// large as the picture; a two-colour lookup into one small band is far cheaper.
void PaintMonochrome(QPainter& painter, const QImage& picture, const QRect& area) {
    constexpr int kBandRows = 16;
    const QRgb colours[2] = {qPremultiply(picture.color(0)), qPremultiply(picture.color(1))};
    const bool opaque = qAlpha(colours[0]) == 255 && qAlpha(colours[1]) == 255;
    const int firstByte = area.left() / 8;
    const int lastByte = area.right() / 8;
    const int skipped = area.left() - firstByte * 8;  // pixels of the first byte left of the area
    QImage band((lastByte - firstByte + 1) * 8, qMin(kBandRows, area.height()),
                opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    for (int top = area.top(); top <= area.bottom(); top += band.height()) {
        const int rows = qMin(band.height(), area.bottom() + 1 - top);
        for (int row = 0; row < rows; ++row) {
            auto* out = reinterpret_cast<QRgb*>(band.scanLine(row));
            if (picture.format() == QImage::Format_Mono) {
                ExpandRow<true>(picture.constScanLine(top + row), firstByte, lastByte, colours, out);
            } else {
                ExpandRow<false>(picture.constScanLine(top + row), firstByte, lastByte, colours, out);
            }
        }
        painter.drawImage(QPoint(area.left(), top), band, QRect(skipped, 0, area.width(), rows));
    }
}

// A chord with Ctrl (but not AltGr, which is Ctrl+Alt) types a control character, if any.
bool IsControlChord(const QKeyEvent& event) {
    const auto modifiers = event.modifiers();
    return (modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier);
}

// The control character a Ctrl chord types, or null for a chord that types none (Ctrl+arrows and the like).
QChar ControlCharacter(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return QChar(static_cast<char16_t>(key - Qt::Key_A + 1));
    }
    switch (key) {
        case Qt::Key_BracketLeft:
            return QChar(0x1B);
        case Qt::Key_Backslash:
            return QChar(0x1C);
        case Qt::Key_BracketRight:
            return QChar(0x1D);
        case Qt::Key_6:
        case Qt::Key_AsciiCircum:
            return QChar(0x1E);
        case Qt::Key_Minus:
        case Qt::Key_Underscore:
            return QChar(0x1F);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QChar(0x0A);
        case Qt::Key_Backspace:
            return QChar(0x7F);
        default:
            return QChar();
    }
}

// The character a key press types, or null when it types none.
QChar TypedCharacter(const QKeyEvent& event) {
    if (IsControlChord(event)) {
        return ControlCharacter(event.key());
    }
    const QString text = event.text();
    if (text.isEmpty() || event.key() == Qt::Key_Delete || text.at(0) == QChar(0x7F)) {
        return QChar();
    }
    return text.at(0);
}

// The field's own chords that delete text without typing a character.
bool DeletesWithoutTyping(const QKeyEvent& event) {
    return event.matches(QKeySequence::DeleteStartOfWord) || event.matches(QKeySequence::DeleteEndOfWord) ||
           event.matches(QKeySequence::DeleteEndOfLine) || event.matches(QKeySequence::DeleteCompleteLine);
}

}  // namespace

QFont DesignFont(int pixelHeight) {
    // The designed family is not installed on this platform; the font names its stand-in directly, so
    // that the font system never searches for the missing family (a search that costs more than drawing
    // the whole window). Liberation Sans is close to the designed family's widths, so the longest result
    // line still fits the page; where it is missing, the font system falls back to its sans-serif face.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelHeight);
    return font;
}

QColor WindowTextColor() {
    return QApplication::palette().color(QPalette::WindowText);
}

TLabel::TLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    SetCaption(caption);
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    adjustSize();
}

QColor TLabel::FontColor() const {
    return palette().color(QPalette::WindowText);
}

void TLabel::SetFontColor(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

TImage::TImage(std::function<QImage()> draw, QWidget* parent) : QWidget(parent), draw_(std::move(draw)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& TImage::Picture() {
    if (picture_.isNull() && draw_) {
        picture_ = draw_();
    }
    return picture_;
}

void TImage::paintEvent(QPaintEvent* event) {
    const QImage& picture = Picture();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const QRect area = event->rect() & picture.rect();
    if (IsMonochrome(picture) && !area.isEmpty()) {
        PaintMonochrome(painter, picture, area);
    } else {
        painter.drawImage(0, 0, picture);
    }
}

namespace {

// The page control's tabs: a click that turns the page keeps the focus on the page control.
class PageTabs : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        const bool onTab = event->button() == Qt::LeftButton && tabAt(event->position().toPoint()) >= 0;
        QTabBar::mousePressEvent(event);
        if (onTab) {
            setFocus(Qt::MouseFocusReason);
        }
    }
};

}  // namespace

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
    // Set up as the tabs the page control makes for itself: named so, and without a base line of their own.
    auto* tabs = new PageTabs(this);
    tabs->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
    tabs->setDrawBase(false);
    setTabBar(tabs);
}

void TPageControl::tabInserted(int index) {
    // The page fills itself with the window's background colour over the lighter pane.
    widget(index)->setAutoFillBackground(true);
    QTabWidget::tabInserted(index);
}

TComboBox::TComboBox(const QStringList& items, QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    addItems(items);
    setCurrentIndex(0);
    // activated is the user's change only (mouse, arrow keys, typing an item's first characters).
    connect(this, &QComboBox::activated, this, [this](int) {
        if (OnChange) {
            OnChange();
        }
    });
}

// The list's popup is made only when it is first opened: five lists need not build theirs at start-up.
void TComboBox::showPopup() {
    if (!itemHeightSet_) {
        view()->setItemDelegate(new FixedHeightDelegate(view()));
        itemHeightSet_ = true;
    }
    QComboBox::showPopup();
}

TEdit::TEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    // Composed input would bypass the key filter; every character must arrive as a key press.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    const bool chord = IsControlChord(*event);
    QChar key = TypedCharacter(*event);
    if (key.isNull() || !OnKeyPress) {
        if (chord && DeletesWithoutTyping(*event)) {
            event->accept();  // Ctrl+Delete and the like: a chord changes no text
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    OnKeyPress(key);
    if (key.isNull()) {
        event->accept();  // discarded: the field never sees it
        return;
    }
    if (chord) {
        // What a chord does is what its character does: backspace deletes, anything else changes nothing.
        if (key == QChar(0x08)) {
            backspace();
        }
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void TButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Held down, Enter presses once, as Space does.
        if (!event->isAutoRepeat()) {
            click();
        }
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

TStringGrid::TStringGrid(int columns, int rows, QWidget* parent) : QTableWidget(parent) {
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));  // before there is a column to measure
    setColumnCount(columns);
    setRowCount(rows - 1);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionsClickable(false);
    for (int column = 0; column < columns; ++column) {
        setHorizontalHeaderItem(column, new QTableWidgetItem());
    }
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new ClippedCellDelegate(this));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    if (rowCount() > 0) {
        setCurrentCell(0, 0);
    }
}

void TStringGrid::changeEvent(QEvent* event) {
    // The header row is a row of the grid: it is written in the grid's own font.
    if (event->type() == QEvent::FontChange) {
        horizontalHeader()->setFont(font());
    }
    QTableWidget::changeEvent(event);
}

// Qt scrolls the last step so that the last row ends at the bottom, leaving a strip of a partly hidden row
// under the header; here every step, the last included, starts the view at the top of a whole row.
void TStringGrid::StartAtWholeRow() {
    QHeaderView* rows = verticalHeader();
    if (rows->count() == 0) {
        return;
    }
    const int first = qBound(0, verticalScrollBar()->value(), rows->count() - 1);
    if (rows->offset() != rows->sectionPosition(rows->logicalIndex(first))) {
        rows->setOffsetToSectionPosition(first);
        viewport()->update();
    }
}

void TStringGrid::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    StartAtWholeRow();
}

void TStringGrid::updateGeometries() {
    QTableWidget::updateGeometries();
    StartAtWholeRow();
}

void TStringGrid::SetRowCount(int rows) {
    setRowCount(rows > 1 ? rows - 1 : 0);
    // Rows taken away under the current row move it to the new last row, which must show as selected.
    SelectCurrentRow();
}

void TStringGrid::SelectCurrentRow() {
    const QModelIndex current = currentIndex();
    if (current.isValid() && !selectionModel()->isRowSelected(current.row(), current.parent())) {
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

// A press outside every row (below the last one) would clear the selection and leave the current row
// unmarked; it selects nothing and keeps the current row.
QItemSelectionModel::SelectionFlags TStringGrid::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const {
    if (!index.isValid()) {
        return QItemSelectionModel::NoUpdate;
    }
    return QTableWidget::selectionCommand(index, event);
}

QString TStringGrid::Cell(int column, int row) const {
    const QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
    return cell ? cell->text() : QString();
}

void TStringGrid::SetCell(int column, int row, const QString& text) {
    if (row == 0) {
        horizontalHeaderItem(column)->setText(text);
        return;
    }
    if (QTableWidgetItem* cell = item(row - 1, column)) {
        cell->setText(text);
    } else {
        setItem(row - 1, column, new QTableWidgetItem(text));
    }
}

int TStringGrid::ColWidth(int column) const {
    return columnWidth(column);
}

void TStringGrid::SetColWidth(int column, int width) {
    setColumnWidth(column, width);
}

int TStringGrid::RowHeight(int row) const {
    return row == 0 ? horizontalHeader()->height() : rowHeight(row - 1);
}

void TStringGrid::SetRowHeight(int row, int height) {
    if (row == 0) {
        horizontalHeader()->setFixedHeight(height);
        return;
    }
    setRowHeight(row - 1, height);
}

void TStringGrid::SetDefaultRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height);
    horizontalHeader()->setFixedHeight(height);
}

void TStringGrid::SetRow(int row) {
    if (row == Row()) {
        return;
    }
    setCurrentCell(row - 1, qMax(currentColumn(), 0));
}

}  // namespace zelta::qt
