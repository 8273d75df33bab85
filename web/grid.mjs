// The chain grid: a header row that stays and body rows of text cells, sized by the grid's construction. One
// body row is current, and whole rows are selected, by the keys and the mouse as on the desktop; the grid
// scrolls a whole row at a time.
import { px } from './controls.mjs';

const gridLine = 1; // below each row and right of each column
const headerRow = 0;
const firstBodyRow = 1;

export class TextGrid {
    // Fills the grid element with the rows the design's grid has at start, the first body row current.
    constructor(element, design) {
        this.element = element;
        this.design = design;
        // The current row, and the row a range selection started from: the header until a body row is.
        this.currentRow = headerRow;
        this.anchorRow = headerRow;
        // Told the new current row whenever another row becomes current, by the user or the program.
        this.currentRowChanged = () => {};
        element.setAttribute('aria-label', design.headers.join(', '));
        // The window's rows, for its layout: each row's height and its pitch (with the grid line), the rows at
        // start, and the strip below the last row that fits, which is room the grid scrolls into so that the
        // last row too can come up under the header. Rows scroll whole, each stopping under the header.
        const pitch = design.rowHeight + gridLine;
        element.style.setProperty('--row-height', px(design.rowHeight));
        element.style.setProperty('--row-pitch', px(pitch));
        element.style.setProperty('--rows', String(design.rows));
        element.style.setProperty('--room', px(design.height % pitch));
        for (let index = 0; index < design.rows; ++index) {
            this.addRow();
        }
        element.addEventListener('keydown', (event) => this.moveByKey(event));
        this.setCurrentRow(firstBodyRow);
    }

    // The header row first, then the body rows.
    get rows() {
        return this.element.children;
    }

    addRow() {
        const index = this.rows.length;
        const row = this.element.ownerDocument.createElement('div');
        row.className = index === headerRow ? 'grid-row header' : 'grid-row';
        row.setAttribute('role', 'row');
        for (let column = 0; column < this.design.columns; ++column) {
            row.append(this.makeCell(index, column));
        }
        if (index !== headerRow) {
            row.setAttribute('aria-selected', 'false');
            row.addEventListener('mousedown', (event) =>
                this.setCurrentRow([...this.rows].indexOf(row), true, event.shiftKey),
            );
        }
        this.element.append(row);
    }

    makeCell(rowIndex, column) {
        const cell = this.element.ownerDocument.createElement('div');
        cell.className = 'grid-cell';
        cell.setAttribute('role', rowIndex === headerRow ? 'columnheader' : 'gridcell');
        // A cell is its column's width and its row's height, and the grid line to its right and below; where
        // the grid takes the screen's width, the columns share it as the window's widths do.
        const width = this.design.columnWidths[column];
        cell.style.setProperty('--cell-width', px(width + gridLine));
        cell.style.setProperty('--cell-share', String(width));
        if (rowIndex === headerRow) {
            cell.textContent = this.design.headers[column];
        }
        return cell;
    }

    // The rows, header included; the current row goes to the new last row when the rows below it go.
    setRowCount(count) {
        while (this.rows.length < count) {
            this.addRow();
        }
        while (this.rows.length > count) {
            this.rows[this.rows.length - 1].remove();
        }
        if (this.currentRow >= count) {
            this.setCurrentRow(count - 1);
        }
    }

    setCells(index, cells) {
        const row = this.rows[index];
        cells.forEach((text, column) => {
            row.children[column].textContent = text;
        });
    }

    // Setting the row that is already current by the program does nothing; another becomes current, selected
    // whole (with the rows back to the anchor when the user extends the range), and is shown whole. The user's
    // key or click on the current row makes it the only row selected.
    setCurrentRow(index, byUser = false, extend = false) {
        const rows = this.rows;
        if ((index === this.currentRow && !byUser) || index < firstBodyRow || index >= rows.length) {
            return;
        }
        if (!extend) {
            this.anchorRow = index;
        }
        const first = Math.min(this.anchorRow, index);
        const last = Math.max(this.anchorRow, index);
        for (let i = firstBodyRow; i < rows.length; ++i) {
            rows[i].setAttribute('aria-selected', String(i >= first && i <= last));
        }
        const changed = index !== this.currentRow;
        this.currentRow = index;
        this.scrollToShow(rows[index]);
        if (changed) {
            this.currentRowChanged(index);
        }
    }

    showCurrentRow() {
        this.scrollToShow(this.rows[this.currentRow]);
    }

    // Scrolls by the least number of whole rows that shows the row whole under the header.
    scrollToShow(row) {
        const pitch = row.offsetHeight;
        if (pitch === 0) {
            return; // not laid out yet: nothing to scroll
        }
        const grid = this.element;
        const top = row.offsetTop - this.rows[headerRow].offsetHeight;
        const below = row.offsetTop + pitch - grid.clientHeight;
        if (grid.scrollTop > top) {
            grid.scrollTop = top;
        } else if (grid.scrollTop < below) {
            grid.scrollTop = Math.ceil(below / pitch) * pitch;
        }
    }

    // The keys that move the current row, Shift extending the selection.
    moveByKey(event) {
        const rows = this.rows;
        const pitch = rows[headerRow].offsetHeight;
        const page = Math.max(1, Math.floor((this.element.clientHeight - pitch) / pitch));
        const target = {
            ArrowDown: this.currentRow + 1,
            ArrowUp: this.currentRow - 1,
            PageDown: this.currentRow + page,
            PageUp: this.currentRow - page,
            Home: firstBodyRow,
            End: rows.length - 1,
        }[event.key];
        if (target === undefined) {
            return;
        }
        event.preventDefault();
        this.setCurrentRow(Math.min(Math.max(target, firstBodyRow), rows.length - 1), true, event.shiftKey);
    }
}
