#!/usr/bin/env node
// The data package's JSON without its whitespace (web/tools/compact-json.js): every token as
// written, strings untouched, and every scene, prefab and clip of the game read back the same.
//   node compact_json_test.js
// Ends with "N passed, N failed"; exits 1 when any check failed.
'use strict';
const fs = require('fs');
const path = require('path');
const {compact} = require('../../web/tools/compact-json.js');

const {checkList, expect} = require('./lib/checks.js');

const {check, runChecks} = checkList();

check('whitespace between tokens goes, what is inside strings stays', () => {
    const cases = [
        ['{ "a" : [ 1 , 2 ] }\n', '{"a":[1,2]}'],
        ['{\r\n\t"text": "two  words\\tand a tab"\r\n}', '{"text":"two  words\\tand a tab"}'],
        ['["a \\" quote", "back\\\\", " x "]', '["a \\" quote","back\\\\"," x "]'],
        ['{"k": 1, "k": 2}', '{"k":1,"k":2}'],  // a repeated key stays for the loader to refuse
        ['[1.50, 1e3, -0, 10E-2]', '[1.50,1e3,-0,10E-2]'],
        ['{"é": "pizza ☺"}', '{"é":"pizza ☺"}'],
        ['', ''],
    ];
    for (const [given, want] of cases) {
        const got = compact(given);
        expect(got === want, `${JSON.stringify(given)} gave ${JSON.stringify(got)}, not ${JSON.stringify(want)}`);
    }
});

check('every JSON file of the game reads back as the same value', () => {
    const assets = path.join(__dirname, '..', '..', 'assets');
    let files = 0, before = 0, after = 0;
    const walk = (dir) => {
        for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
            const file = path.join(dir, entry.name);
            if (entry.isDirectory()) walk(file);
            else if (entry.name.endsWith('.json')) {
                const text = fs.readFileSync(file, 'utf8');
                const small = compact(text);
                expect(JSON.stringify(JSON.parse(small)) === JSON.stringify(JSON.parse(text)),
                       `${file} reads differently once compacted`);
                files++;
                before += text.length;
                after += small.length;
            }
        }
    };
    walk(assets);
    expect(files > 20, `only ${files} JSON files found under ${assets}`);
    expect(after < before, `compacting made ${before} bytes into ${after}`);
});

runChecks().then((failed) => process.exit(failed ? 1 : 0));
