// The report to hand in, of the last calculation of the page in front. The command (in the grid's menu and the
// result lines' menu, the details panel's button, and Ctrl+P while a page is in front, as view.mjs wires it)
// asks for the fields the report carries, which the browser keeps for the next report; the rules write the
// document, and the browser's printing takes it, where "Save as PDF" gives the file. Nothing leaves the browser.
//
// The document is printed from a frame of its own, report.html, whose policy allows the report's own styles and
// the diagrams embedded in it as data: pictures, and nothing else: no script runs there and nothing is
// fetched. The page's own policy stays as strict as it is; it only lets the page hold that frame.
import { modalBox } from './box.mjs';

// Where the browser keeps the fields between reports: object, line, author.
const fieldsKey = 'zelta7-power:report-fields';
const fieldCount = 3;

function keptFields(storage) {
    try {
        const kept = JSON.parse(storage?.getItem(fieldsKey) ?? '[]');
        return Array.from({ length: fieldCount }, (_, index) => (typeof kept[index] === 'string' ? kept[index] : ''));
    } catch {
        return Array(fieldCount).fill('');
    }
}

function keepFields(storage, values) {
    try {
        storage?.setItem(fieldsKey, JSON.stringify(values));
    } catch {
        // Not kept (storage refused or full): the next report asks with empty fields.
    }
}

// The date and time of a calculation as the report gives them: "13.12.2026 10:45".
export function calculatedAtText(date) {
    const day = new Intl.DateTimeFormat('ru-RU', { day: '2-digit', month: '2-digit', year: 'numeric' });
    const time = new Intl.DateTimeFormat('ru-RU', { hour: '2-digit', minute: '2-digit', hour12: false });
    return `${day.format(date)} ${time.format(date)}`;
}

// The box that asks for the fields, each with its label, filled as they were last time; the print button (or
// Enter in a field) hands the values to `print`, the cancel button and Escape close it. The focus goes back
// where it was.
function askForFields(doc, texts, values, print) {
    const fields = doc.createElement('div');
    fields.className = 'fields';
    const inputs = texts.fields.map((name, index) => {
        const label = doc.createElement('label');
        const input = doc.createElement('input');
        input.type = 'text';
        input.value = values[index];
        label.append(name, input);
        fields.append(label);
        return input;
    });
    const box = modalBox(doc, {
        name: 'report',
        caption: texts.caption,
        parts: [fields],
        buttons: [texts.print, texts.cancel],
    });
    const accept = () => {
        const typed = inputs.map((input) => input.value);
        box.close();
        print(typed);
    };
    box.buttons[0].addEventListener('click', accept);
    fields.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') {
            event.preventDefault();
            accept();
        }
    });
    box.show(inputs[0]);
}

// The frame the report is printed from, made once and kept, out of sight and out of the way of the keys.
class ReportFrame {
    constructor(doc, title) {
        this.doc = doc;
        this.title = title;
        this.loaded = null;
    }

    frame() {
        if (!this.loaded) {
            const frame = this.doc.createElement('iframe');
            frame.className = 'report-frame';
            frame.title = this.title;
            frame.tabIndex = -1;
            frame.setAttribute('aria-hidden', 'true');
            this.loaded = new Promise((resolve) => frame.addEventListener('load', () => resolve(frame), { once: true }));
            frame.src = new URL('report.html', import.meta.url).href;
            this.doc.body.append(frame);
        }
        return this.loaded;
    }

    // The document becomes the frame's, its pictures are decoded, then the browser prints it. It is read by
    // the frame's own parser, under the frame's policy: under the page's its styles would be refused.
    async print(html) {
        const frame = await this.frame();
        const target = frame.contentDocument;
        const report = new frame.contentWindow.DOMParser().parseFromString(html, 'text/html');
        target.documentElement.replaceWith(target.importNode(report.documentElement, true));
        await Promise.all(
            [...target.images].map((image) =>
                image.decode().catch(() => console.error(`the report's picture did not load: ${image.alt}`)),
            ),
        );
        frame.contentWindow.print();
    }
}

// The report's command; `front()` is the last calculation of the page in front, {report(fields)} with the
// fields' values resolving to the document, or none, and `texts` the details' texts.
export function reportCommand(doc, texts, display, front) {
    const storage = doc.defaultView.localStorage;
    const printer = new ReportFrame(doc, texts.report.caption);
    return () => {
        const calculation = front();
        if (!calculation) {
            display.showInputError(texts.noCalculation);
            return;
        }
        askForFields(
            doc,
            texts.report,
            keptFields(storage),
            display.guarded(async (values) => {
                keepFields(storage, values);
                await printer.print(await calculation.report(values));
            }),
        );
    };
}
