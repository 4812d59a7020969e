// Writes content/japanese-phrases.json: every Japanese text of the content (and the few the
// program draws itself) split into phrases by BudouX, so that the game breaks lines between
// phrases and never inside a word. Run by scripts/segment-japanese; see the README.
import {readFileSync, readdirSync, statSync, writeFileSync} from 'node:fs';
import {join, relative} from 'node:path';
import {loadDefaultJapaneseParser} from 'budoux';

const root = process.argv[2];
const contentDir = join(root, 'content');
const outputFile = join(contentDir, 'japanese-phrases.json');
// Sources that draw Japanese texts of their own (notices, the consent form, house ads).
const sourceDirs = ['app', 'platform/ads'].map((dir) => join(root, dir));

const japanese = /[\u3040-\u30ff\u3400-\u9fff\uff01-\uff5e]/;

function filesUnder(dir, suffix) {
  return readdirSync(dir).sort().flatMap((name) => {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) return filesUnder(path, suffix);
    return name.endsWith(suffix) ? [path] : [];
  });
}

function stringsOf(value, out) {
  if (typeof value === 'string') out.push(value);
  else if (Array.isArray(value)) value.forEach((item) => stringsOf(item, out));
  else if (value && typeof value === 'object') Object.values(value).forEach((item) => stringsOf(item, out));
  return out;
}

// C++ string literals, adjacent ones joined as the compiler joins them.
function literalsOf(source) {
  const out = [];
  const run = /"(?:[^"\\\n]|\\.)*"(?:\s*"(?:[^"\\\n]|\\.)*")*/g;
  for (const match of source.matchAll(run)) {
    const pieces = match[0].match(/"(?:[^"\\\n]|\\.)*"/g);
    out.push(pieces.map((piece) => JSON.parse(piece.replace(/\\'/g, "'"))).join(''));
  }
  return out;
}

const texts = new Set();
for (const file of filesUnder(contentDir, '.json')) {
  if (file === outputFile) continue;
  try {
    stringsOf(JSON.parse(readFileSync(file, 'utf8')), []).forEach((text) => texts.add(text));
  } catch (error) {
    throw new Error(`${relative(root, file)}: ${error.message}`);
  }
}
for (const dir of sourceDirs)
  for (const file of filesUnder(dir, '.cpp')) literalsOf(readFileSync(file, 'utf8')).forEach((text) => texts.add(text));

// Words BudouX's model splits (it takes ろう, wax, and 女の for phrases of their own), kept
// whole; the file lists them, and the game's content check refuses phrases that split one.
const wholeWords = ['ろうそく', '女の子'];

// Whether a break at `at` falls inside one of the whole words of `text`.
function splitsAWord(text, at) {
  return wholeWords.some((word) => {
    for (let start = text.indexOf(word); start >= 0; start = text.indexOf(word, start + 1))
      if (start < at && at < start + word.length) return true;
    return false;
  });
}

// The phrases of one line, joined again where a break would split a whole word.
function keepingWordsWhole(parts) {
  const line = parts.join('');
  const out = [];
  let at = 0;
  for (const part of parts) {
    if (out.length > 0 && splitsAWord(line, at)) out[out.length - 1] += part;
    else out.push(part);
    at += part.length;
  }
  return out;
}

// Each line on its own: a newline always breaks, so no phrase runs across one.
const parser = loadDefaultJapaneseParser();
const phrases = {};
for (const text of [...texts].filter((text) => japanese.test(text)).sort()) {
  const split = [];
  text.split('\n').forEach((line, index) => {
    const parts = line === '' ? [] : keepingWordsWhole(parser.parse(line));
    if (index > 0) {
      if (split.length === 0 || parts.length === 0) split.push('\n');
      else split[split.length - 1] += '\n';
    }
    split.push(...parts);
  });
  if (split.join('') !== text) throw new Error(`BudouX changed the text ${JSON.stringify(text)}`);
  phrases[text] = split.filter((part) => part !== '');
}

const about = 'Written by scripts/segment-japanese: where each Japanese text may break between lines. ' +
  'Do not edit; run the tool again after changing a Japanese text.';
const lines = Object.entries(phrases).map(([text, parts]) => `    ${JSON.stringify(text)}: ${JSON.stringify(parts)}`);
writeFileSync(outputFile, `{\n  "about": ${JSON.stringify(about)},\n  "whole": ${JSON.stringify(wholeWords)},\n` +
  `  "phrases": {\n${lines.join(',\n')}\n  }\n}\n`);
console.log(`${relative(root, outputFile)}: ${lines.length} Japanese texts`);
