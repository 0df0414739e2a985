'use strict';
// The harness the web build's node tests share: named checks run one after another, each
// reported as "ok: NAME" or "FAILED: NAME: why" (the first line of its fault), then "N passed,
// N failed". `only` (a regular expression) keeps the checks whose names match it.
function checkList() {
    const checks = [];
    return {
        check: (name, run) => checks.push({name, run}),
        async runChecks(only = /(?:)/) {
            let passed = 0, failed = 0;
            for (const {name, run} of checks.filter((c) => only.test(c.name))) {
                try {
                    await run();
                    passed++;
                    console.log(`ok: ${name}`);
                } catch (e) {
                    failed++;
                    console.log(`FAILED: ${name}: ${String(e.message).split('\n')[0]}`);
                }
            }
            console.log(`${passed} passed, ${failed} failed`);
            return failed;
        },
    };
}

function expect(ok, message) {
    if (!ok) throw new Error(message);
}

module.exports = {checkList, expect};
