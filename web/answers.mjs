// The chain's design answers, as the window's details have them: one line each for the longest segment of the
// row current in the grid, the highest resistance and the most sensors at the length typed, asked again as the
// page changes, each sought again only when its own question changed. In WebAssembly a search may take a good
// part of a second, so the searches go to a worker with its own instance of the rules (answers_worker.mjs),
// one at a time, while the page goes on answering the user; a line shows the rules' working text and its
// progress until its answer comes, and may be cancelled. Stopping the search under way ends the worker; the
// next search starts a new one. Where a worker cannot run, the answers are sought here, one to a task, so
// that the page still answers between them.
import { answer } from './error_box.mjs';

// What a line is doing: shown without a search, being sought, found (or failed as the chain page fails), or
// stopped before its answer.
const shown = 'shown';
const searching = 'searching';
const finished = 'finished';
const stopped = 'stopped';

export class AnswerSeeker {
    // `changed(lines)` is told whenever a line changes, each {label, value, progress, searching}; `failed(message)`
    // shows an error raised underneath a search, whose line then says it.
    constructor(rules, { changed, failed }) {
        this.rules = rules;
        this.changed = changed;
        this.failed = failed;
        this.lines = [];
        this.queue = []; // searches waiting, in the order asked
        this.running = null; // the search under way
        this.worker = null;
        this.inWorker = typeof Worker === 'function';
        this.nextId = 0;
        this.waiting = []; // told once no line is being sought
    }

    // Asks `asked` (the rules' questions for a chain calculation as the page stands) about calculation
    // number `calculation`: a line whose question is the same keeps its search or its answer, any other is
    // sought again or shown as the rules say.
    ask(asked, calculation) {
        asked.questions.forEach((question, index) => {
            const key = `${calculation}\n${question.key}`;
            const line = this.lines[index];
            if (line?.key === key && (line.state === searching || line.state === finished)) {
                return;
            }
            this.retire(index);
            if (question.shown !== undefined) {
                this.lines[index] = { key, label: question.label, value: question.shown, state: shown };
                return;
            }
            const search = { index, question: question.question, inputs: asked.inputs };
            this.lines[index] = { key, label: question.label, cancelled: question.cancelled, state: searching, search };
            this.queue.push(search);
        });
        this.pump();
        this.tell();
    }

    // Stops line `index`'s search: the line says it was cancelled.
    cancel(index) {
        const line = this.lines[index];
        if (line?.state !== searching) {
            return;
        }
        this.retire(index);
        this.lines[index] = { ...line, value: line.cancelled, state: stopped, search: undefined };
        this.pump();
        this.tell();
    }

    // The lines found for calculation number `calculation`, for its report, once no line is being sought any
    // more.
    async found(calculation) {
        if (this.lines.some((line) => line.state === searching)) {
            await new Promise((resolve) => this.waiting.push(resolve));
        }
        return this.lines
            .filter((line) => line.state === finished && line.key.startsWith(`${calculation}\n`))
            .map(({ label, value }) => ({ label, value }));
    }

    tell() {
        this.changed(
            this.lines.map(({ label, value, progress, state }) => ({ label, value, progress, searching: state === searching })),
        );
        if (!this.lines.some((line) => line.state === searching)) {
            this.waiting.splice(0).forEach((resolve) => resolve());
        }
    }

    // Line `index`'s search, if any, is taken back: from the queue, or, under way, by ending its worker.
    retire(index) {
        const search = this.lines[index]?.search;
        if (!search) {
            return;
        }
        this.queue = this.queue.filter((waiting) => waiting !== search);
        if (this.running === search) {
            this.running = null;
            clearTimeout(this.timer);
            this.endWorker();
        }
    }

    // The next search starts once none is under way.
    pump() {
        if (this.running || this.queue.length === 0) {
            return;
        }
        this.running = this.queue.shift();
        if (this.inWorker && this.startWorker()) {
            this.running.id = ++this.nextId;
            const { id, question, inputs } = this.running;
            this.worker.postMessage({ id, question, inputs });
        } else {
            this.timer = setTimeout(() => this.seekHere(this.running));
        }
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
        // The rules' module is compiled once and handed to every worker, so that a worker ended to stop a
        // search is followed by one that need not compile it again; without it a worker compiles its own.
        this.compiled ??= WebAssembly.compileStreaming(fetch(new URL('./rules.wasm', import.meta.url))).catch(
            () => null,
        );
        const worker = this.worker;
        this.compiled.then((module) => worker.postMessage({ module }));
        // The worker could not start (no module workers here, or its files failed to load): the search under
        // way is made here instead, and every later one too.
        this.worker.addEventListener('error', (event) => {
            console.error(event.message ?? 'the design answers worker failed');
            this.inWorker = false;
            this.endWorker();
            if (this.running) {
                this.queue.unshift(this.running);
                this.running = null;
                this.pump();
            }
        });
        return this.worker;
    }

    endWorker() {
        this.worker?.terminate();
        this.worker = null;
    }

    received({ id, progress, ended, error }) {
        const search = this.running;
        if (search?.id !== id) {
            return; // from a search already taken back
        }
        if (progress !== undefined) {
            this.lines[search.index].progress = progress;
            this.tell();
            return;
        }
        this.end(search, error === undefined ? ended : { error });
    }

    // The search, here, in a task of its own; nothing can take it back while it runs, so it asks no progress.
    seekHere(search) {
        let ended;
        try {
            ended = answer(this.rules.designAnswer(search.question, search.inputs, undefined));
        } catch (error) {
            ended = { error: String(error?.message ?? error) };
        }
        this.end(search, ended);
    }

    // A search ended with its line, or with an error raised underneath, which its line then says.
    end(search, { label, value, finished: done, error }) {
        this.running = null;
        const line = this.lines[search.index];
        if (line.search === search) {
            this.lines[search.index] =
                error === undefined
                    ? { key: line.key, label, value, state: done ? finished : stopped }
                    : { key: line.key, label: line.label, value: error, state: stopped };
            if (error !== undefined) {
                this.failed(error);
            }
        }
        this.pump();
        this.tell();
    }
}
