// Times the peer reply engines on a rule set made from the benchmark's reaction base.
// Usage: node peers.js rivescript|elizabot RULES.json PHRASES.json
'use strict';
const fs = require('fs');

const [engine, rulesFile, phrasesFile] = process.argv.slice(2);
const rules = JSON.parse(fs.readFileSync(rulesFile, 'utf8'))
  .map((r) => ({ keywords: r.keywords.filter((k) => /^[a-z]+$/.test(k)), answers: r.answers }))
  .filter((r) => r.keywords.length > 0 && r.answers.length > 0);
const phrases = JSON.parse(fs.readFileSync(phrasesFile, 'utf8'));

// Each entry's keywords become one trigger with wildcards between them, in the entry's order.
function riveScript() {
  const RiveScript = require('rivescript');
  const bot = new RiveScript();
  let source = '! version = 2.0\n\n';
  for (const r of rules) {
    source += '+ [*] ' + r.keywords.join(' [*] ') + ' [*]\n';
    for (const a of r.answers) source += '- ' + (a.replace(/[^a-z0-9 .,!?]/g, '').trim() || '...') + '\n';
    source += '\n';
  }
  source += '+ *\n- ...\n';
  bot.stream(source);
  bot.sortReplies();
  return (text) => bot.reply('user', text);
}

function elizaBot() {
  const data = require('elizabot/elizadata');
  data.elizaKeywords = rules.map((r) => [r.keywords[0], 0, [['* ' + r.keywords.join(' * ') + ' *', r.answers]]]);
  data.elizaKeywords.push(['xnone', 0, [['*', ['...']]]]);
  const ElizaBot = require('elizabot');
  const bot = new ElizaBot(true);
  return async (text) => bot.transform(text);
}

async function main() {
  const reply = engine === 'rivescript' ? riveScript() : engine === 'elizabot' ? elizaBot() : null;
  if (!reply) throw new Error('unknown engine ' + engine);
  const out = { engine, rules: rules.length };
  for (const kind of ['no_match', 'last_entry']) {
    out[kind + '_reply'] = await reply(phrases[kind]);
    // At least a second and three replies, after one to warm up. CPU time is what is compared
    // (the machine may be shared); wall time is reported beside it.
    let calls = 0;
    const start = process.hrtime.bigint();
    const cpuStart = process.cpuUsage();
    let now = start;
    while (calls < 3 || now - start < 1000000000n) {
      await reply(phrases[kind]);
      ++calls;
      now = process.hrtime.bigint();
    }
    const cpu = process.cpuUsage(cpuStart);
    out[kind] = (cpu.user + cpu.system) / 1e6 / calls;
    out[kind + '_wall'] = Number(now - start) / 1e9 / calls;
  }
  console.log(JSON.stringify(out));
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
