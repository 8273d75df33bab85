// The chain's design answers, sought off the page's own work. In WebAssembly a search may take a good part of a
// second, so the questions go to a worker with its own instance of the rules (answers_worker.mjs), one after
// another, while the page goes on answering the user; each line shows the rules' working text until its
// answer comes. Cancelling, or a newer calculation, ends the worker and with it the search; the next search
// starts a new one. Where a worker cannot run, the answers are sought here, one to a task, so that the page
// still answers between them.
import { answer } from './error_box.mjs';

// One calculation's questions and their lines: {label, value once found, progress while sought}.
class Search {
    constructor(asked, changed) {
        this.asked = asked;
        this.changed = changed;
        this.lines = asked.questions.map(({ label }) => ({ label }));
        this.settled = false;
        this.done = new Promise((resolve) => {
            this.resolveDone = resolve;
        });
        this.stopWork = () => {};
    }

    unsettled() {
        return this.lines.map((line, index) => index).filter((index) => this.lines[index].value === undefined);
    }

    progress(index, fraction) {
        if (!this.settled && this.lines[index].value === undefined) {
            this.lines[index].progress = fraction;
            this.changed(this);
        }
    }

    answer(index, line) {
        if (this.settled || this.lines[index].value !== undefined) {
            return;
        }
        this.lines[index] = { label: line.label, value: line.value };
        if (this.unsettled().length === 0) {
            this.settle();
        }
        this.changed(this);
    }

    // The search ends without the answers not yet found: each reads as a search cancelled.
    cancel() {
        if (this.settled) {
            return;
        }
        this.stopWork();
        for (const index of this.unsettled()) {
            this.lines[index] = { label: this.lines[index].label, value: this.asked.questions[index].cancelled };
        }
        this.settle();
        this.changed(this);
    }

    settle() {
        this.settled = true;
        this.resolveDone(this.lines);
    }
}

export class AnswerSeeker {
    // `changed(search)` is told whenever a search's lines change; `failed(message)` shows an error of the rules,
    // after which the line it ended reads as a search cancelled.
    constructor(rules, { changed, failed }) {
        this.rules = rules;
        this.changed = changed;
        this.failed = failed;
        this.worker = null;
        this.inWorker = typeof Worker === 'function';
        this.current = null;
        this.nextId = 0;
        this.sought = new Map(); // a question's id: [search, index]
    }

    // Seeks the answers to `asked` (a chain calculation's questions, as the rules put them), ending any older
    // search. The search's `done` resolves with its lines once every one is found or cancelled.
    seek(asked) {
        this.current?.cancel();
        const search = new Search(asked, this.changed);
        this.current = search;
        this.start(search);
        return search;
    }

    start(search) {
        if (this.inWorker) {
            this.askWorker(search);
        } else {
            this.askHere(search);
        }
    }

    askWorker(search) {
        const worker = this.startWorker();
        if (!worker) {
            this.askHere(search);
            return;
        }
        for (const index of search.unsettled()) {
            const id = ++this.nextId;
            this.sought.set(id, [search, index]);
            worker.postMessage({ id, question: search.asked.questions[index].question, inputs: search.asked.inputs });
        }
        search.stopWork = () => this.endWorker();
    }

    startWorker() {
        if (this.worker) {
            return this.worker;
        }
        try {
            this.worker = new Worker(new URL('./answers_worker.mjs', import.meta.url), { type: 'module' });
        } catch (error) {
            console.error(error);
            this.inWorker = false;
            return null;
        }
        this.worker.addEventListener('message', ({ data }) => this.received(data));
        // The worker could not start (no module workers here, or its files failed to load): its questions
        // are sought here instead, and every later one too.
        this.worker.addEventListener('error', (event) => {
            console.error(event.message ?? 'the design answers worker failed');
            this.inWorker = false;
            this.endWorker();
            if (this.current && !this.current.settled) {
                this.askHere(this.current);
            }
        });
        return this.worker;
    }

    endWorker() {
        this.worker?.terminate();
        this.worker = null;
        this.sought.clear();
    }

    received({ id, progress, line, error }) {
        const sought = this.sought.get(id);
        if (!sought) {
            return; // a search already ended
        }
        const [search, index] = sought;
        if (progress !== undefined) {
            search.progress(index, progress);
            return;
        }
        this.sought.delete(id);
        if (error !== undefined) {
            search.answer(index, { label: search.lines[index].label, value: search.asked.questions[index].cancelled });
            this.failed(error);
            return;
        }
        search.answer(index, line);
    }

    // One question to a task, each answered by the page's own rules.
    askHere(search) {
        let timer;
        const next = () => {
            const [index] = search.unsettled();
            if (search.settled || index === undefined) {
                return;
            }
            const { question, cancelled } = search.asked.questions[index];
            try {
                search.answer(index, answer(this.rules.designAnswer(question, search.asked.inputs, () => !search.settled)));
            } catch (error) {
                search.answer(index, { label: search.lines[index].label, value: cancelled });
                this.failed(String(error?.message ?? error));
            }
            timer = setTimeout(next);
        };
        timer = setTimeout(next);
        search.stopWork = () => clearTimeout(timer);
    }
}
