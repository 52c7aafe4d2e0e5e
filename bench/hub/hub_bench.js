// Sequential "heartbeat" round trips through the official SignalR JavaScript client, the same
// sequence hub_bench runs with the project's own client: connect and "login" once, an uncounted
// warm-up, then the counted round trips with one invocation in flight at a time.
//
// node hub_bench.js <folder holding node_modules>
// stdin:  {"hubUrl": "...", "token": "...", "warmup": N, "roundTrips": N}
// stdout: {"connectMs": ..., "seconds": ..., "cpuSeconds": ..., "samplesUs": [...]}
//         or {"error": "..."}
'use strict';

const { createRequire } = require('node:module');
const path = require('node:path');
const { performance } = require('node:perf_hooks');

const RUN_TIMEOUT_MS = 60000;

function readStdin() {
    return new Promise((resolve, reject) => {
        let text = '';
        process.stdin.setEncoding('utf8');
        process.stdin.on('data', (chunk) => { text += chunk; });
        process.stdin.on('end', () => resolve(text));
        process.stdin.on('error', reject);
    });
}

async function run(signalR, job) {
    const hub = new signalR.HubConnectionBuilder()
        .withUrl(job.hubUrl, { transport: signalR.HttpTransportType.WebSockets })
        .configureLogging(signalR.LogLevel.Warning)
        .build();

    const connectStart = performance.now();
    await hub.start();
    const login = await hub.invoke('login', job.token);
    if (login !== 0)
        throw new Error('login answered ' + JSON.stringify(login));
    const connectMs = performance.now() - connectStart;

    for (let i = 0; i < job.warmup; ++i)
        await hub.invoke('heartbeat');

    const samplesUs = new Array(job.roundTrips);
    const cpuStart = process.cpuUsage();
    const sequenceStart = process.hrtime.bigint();
    for (let i = 0; i < job.roundTrips; ++i) {
        const sent = process.hrtime.bigint();
        await hub.invoke('heartbeat');
        samplesUs[i] = Number(process.hrtime.bigint() - sent) / 1000;
    }
    const seconds = Number(process.hrtime.bigint() - sequenceStart) / 1e9;
    const cpu = process.cpuUsage(cpuStart);
    const cpuSeconds = (cpu.user + cpu.system) / 1e6;

    await hub.stop();
    return { connectMs, seconds, cpuSeconds, samplesUs };
}

// Exits once the line is written: a connection left open would keep Node running.
function finish(figures, code) {
    process.stdout.write(JSON.stringify(figures) + '\n', () => process.exit(code));
}

(async () => {
    const timer = setTimeout(
        () => finish({ error: 'timed out after ' + RUN_TIMEOUT_MS + ' ms' }, 1), RUN_TIMEOUT_MS);
    try {
        const signalR = createRequire(path.join(process.argv[2], 'package.json'))('@microsoft/signalr');
        const figures = await run(signalR, JSON.parse(await readStdin()));
        clearTimeout(timer);
        finish(figures, 0);
    } catch (e) {
        clearTimeout(timer);
        finish({ error: e && e.message ? e.message : String(e) }, 1);
    }
})();
