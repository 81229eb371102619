// Writes BudouX's Japanese phrase model (Apache-2.0, Google LLC) as the C++
// table lesson/document/PhraseModel.inc, so that the packs break Japanese
// lines between phrases without node at build time. Run it after changing
// the version below:
//   cd /tmp && npm pack budoux@0.10.4 && tar xzf budoux-0.10.4.tgz
//   node tools/phrase_model.mjs /tmp/package > lesson/document/PhraseModel.inc
import { createRequire } from "node:module";
import { readFileSync } from "node:fs";
import path from "node:path";

const root = process.argv[2];
if (!root) {
    console.error("usage: node tools/phrase_model.mjs BUDOUX_PACKAGE_FOLDER");
    process.exit(2);
}
const version = JSON.parse(readFileSync(path.join(root, "package.json"), "utf8")).version;
const { model } = createRequire(import.meta.url)(path.join(root, "dist/data/models/ja.js"));
const quoted = (s) => JSON.stringify(s).replace(/\?/g, "\\?");  // no trigraphs
const lines = [
    `// BudouX ${version}'s Japanese model (https://github.com/google/budoux),`,
    "// Copyright 2021 Google LLC, Apache License 2.0. Written by tools/phrase_model.mjs.",
];
for (const group of Object.keys(model).sort())
    for (const key of Object.keys(model[group]).sort())
        lines.push(`{${quoted(group)}, ${quoted(key)}, ${model[group][key]}},`);
console.log(lines.join("\n"));
