// The design answers' worker: an instance of the rules of its own, so that a search, which in WebAssembly may
// take a good part of a second, never holds up the page. It answers each question as {id, ended}, the line and
// whether the search ended by itself, or {id, error} with the message of an error raised underneath, and while
// a search goes on tells {id, progress} now and then. A search is stopped by ending the worker. The page also
// hands it the rules' module as the page compiled it (or null: the worker then compiles its own); the
// questions wait for it.
import loadRules from './rules.mjs';

// Progress is told at most this often: a search asks the callback far more often than a bar can show it.
const progressIntervalMs = 100;

let handOver;
const rules = new Promise((resolve) => {
    handOver = resolve;
}).then((module) =>
    loadRules(
        module
            ? {
                  instantiateWasm(imports, receive) {
                      WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module));
                      return {};
                  },
              }
            : {},
    ),
);

self.addEventListener('message', async ({ data }) => {
    if ('module' in data) {
        handOver(data.module);
        return;
    }
    const { id, question, inputs } = data;
    let told = performance.now();
    const progress = (fractionDone) => {
        const now = performance.now();
        if (now - told >= progressIntervalMs) {
            told = now;
            self.postMessage({ id, progress: fractionDone });
        }
        return true;
    };
    try {
        const ended = (await rules).designAnswer(question, inputs, progress);
        self.postMessage(ended.error ? { id, error: ended.error.message } : { id, ended });
    } catch (error) {
        // A fault of the worker itself, not of the rules: the page shows it like any other.
        self.postMessage({ id, error: String(error?.message ?? error) });
    }
});
