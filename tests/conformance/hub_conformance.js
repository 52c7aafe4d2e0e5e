// The game hub of the sandbox against the official SignalR JavaScript client: negotiate,
// WebSocket, handshake, sign-in with a REST access token, a table with its avatars, a refused
// call, a second sign-in that kicks the first connection, and leaving the table.
//
// node hub_conformance.js <rummy-sandbox> <folder holding node_modules> <scratch folder>
'use strict';

const { spawn } = require('node:child_process');
const { createRequire } = require('node:module');
const path = require('node:path');

const [sandboxPath, modulesDir, scratch] = process.argv.slice(2);
const signalR = createRequire(path.join(modulesDir, 'package.json'))('@microsoft/signalr');

const PIN = '123456';
const MOBILE = '919812345670';
const STEP_TIMEOUT_MS = 10000;

let checks = 0;
function check(condition, what) {
    if (!condition)
        throw new Error('check failed: ' + what);
    ++checks;
}

function withTimeout(promise, what) {
    let timer;
    const timeout = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error('timed out waiting for ' + what)), STEP_TIMEOUT_MS);
    });
    return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

function startSandbox() {
    const child = spawn(sandboxPath, ['--port', '0', '--db', path.join(scratch, 'sandbox.db'),
        '--reset', '--pin', PIN, '--bot-wait', '0.2'], { stdio: ['ignore', 'pipe', 'pipe'] });
    let log = '';
    child.stderr.on('data', (chunk) => { log += chunk; });
    const origin = new Promise((resolve, reject) => {
        let out = '';
        child.stdout.on('data', (chunk) => {
            out += chunk;
            const m = /sandbox listening on (http:\/\/127\.0\.0\.1:\d+)/.exec(out);
            if (m)
                resolve(m[1]);
        });
        child.on('exit', (code) => reject(new Error('sandbox exited with ' + code + '\n' + log)));
    });
    return { child, origin: withTimeout(origin, 'the sandbox to listen'), log: () => log };
}

async function rest(origin, method, operation, body, token) {
    const headers = { 'channel': 'desktop', 'region': 'Maharashtra' };
    if (body)
        headers['content-type'] = 'application/json';
    if (token)
        headers['x-access-token'] = token;
    const reply = await fetch(origin + '/api/' + operation,
        { method, headers, body: body ? JSON.stringify(body) : undefined });
    const envelope = await reply.json();
    check(envelope.succ === true, operation + ' succeeds: ' + JSON.stringify(envelope));
    return envelope.data;
}

// A hub connection that records every server call it receives.
function connection(url) {
    const hub = new signalR.HubConnectionBuilder()
        .withUrl(url)
        .configureLogging(signalR.LogLevel.Warning)
        .build();
    const calls = [];
    let wake = () => {};
    for (const method of ['create', 'destroy', 'modify', 'trigger', 'notify', 'kick']) {
        hub.on(method, (...args) => {
            calls.push({ method, args });
            wake();
        });
    }
    const until = (what, test) => withTimeout(new Promise((resolve) => {
        const probe = () => {
            if (test(calls)) {
                wake = () => {};
                resolve(calls);
            }
        };
        wake = probe;
        probe();
    }), what);
    return { hub, calls, until };
}

async function run(origin) {
    const { pinId } = await rest(origin, 'POST', 'user/pin/send', { mobileNo: MOBILE });
    const { uid, token } = await rest(origin, 'POST', 'user/login/pin',
        { pinCode: PIN, pinId, password: 'secret1' });
    const lobby = await rest(origin, 'GET', 'game/lobby/info/get', null, token);
    const url = lobby.battleNode + '/pvp/battle';

    const first = connection(url);
    await withTimeout(first.hub.start(), 'the first connection to start');
    check(first.hub.state === signalR.HubConnectionState.Connected, 'connected');
    check(typeof first.hub.connectionId === 'string' && first.hub.connectionId.length > 0,
        'a connection id');

    await withTimeout(first.hub.invoke('login', 'not-a-token').then(
        () => check(false, 'a bad token is refused'),
        (e) => check(/token/.test(e.message), 'refusal names the token: ' + e.message)), 'login');
    check(await first.hub.invoke('login', token) === 0, 'login answers 0');

    // Points practice for two: the room, the player's avatar, then a bot after the wait.
    check(await first.hub.invoke('findRoom', 1, 32, true) === 0, 'findRoom answers 0');
    await first.until('the room and two avatars',
        (calls) => calls.filter((c) => c.method === 'create').length >= 3);
    const creates = first.calls.filter((c) => c.method === 'create');
    const [roomName, room] = creates[0].args;
    check(roomName === 'PointRoom', 'the room comes first as a PointRoom: ' + roomName);
    check(room.mode === 32 && room.type === 1 && room.t_size === 2 && room.state === 0,
        'room mode, type, size and state: ' + JSON.stringify(room));
    check(Number.isInteger(room.id) && Number.isInteger(room.room_id), 'room ids are integers');
    check(Array.isArray(room.c_open) && Array.isArray(room.comps) && Array.isArray(room.scores),
        'room lists are arrays');
    const avatars = creates.slice(1).map((c) => {
        check(c.args[0] === 'Avatar', 'then avatars: ' + c.args[0]);
        return c.args[1];
    });
    const own = avatars.find((a) => a.uid === uid);
    const bot = avatars.find((a) => a.uid !== uid);
    check(own && own.b_state === 0 && own.a_state === 1, 'own avatar: ' + JSON.stringify(own));
    check(bot && bot.name.length > 0 && bot.img.startsWith(origin + '/face/face_'),
        'a bot with a name and a stock face: ' + JSON.stringify(bot));
    check(new Set(avatars.map((a) => a.seat_no)).size === 2, 'two different seats');
    check(new Set([room.id, own.id, bot.id]).size === 3, 'entity ids are distinct');

    await withTimeout(first.hub.invoke('findRoom', 9, 32, true).then(
        () => check(false, 'an unknown game type is refused'),
        (e) => check(/findRoom/.test(e.message), 'refusal names the method: ' + e.message)),
    'a refused findRoom');

    check(await first.hub.invoke('ready') === 0, 'ready answers 0');
    await first.until('the ready state', (calls) => calls.some((c) => c.method === 'modify'
        && c.args[0] === own.id && c.args[1].b_state === 1));

    // The same player on a second connection: the first one is told why it lost him, the
    // second gets his table again.
    const second = connection(url);
    await withTimeout(second.hub.start(), 'the second connection to start');
    check(await second.hub.invoke('login', token) === 0, 'second login answers 0');
    await first.until('the kick', (calls) => calls.some((c) => c.method === 'kick'));
    check(first.calls.find((c) => c.method === 'kick').args[0] === 3, 'kick reason 3');
    await second.until('the table again',
        (calls) => calls.filter((c) => c.method === 'create').length >= 3);
    await withTimeout(first.hub.invoke('heartbeat').then(
        () => check(false, 'the kicked connection is signed out'),
        () => ++checks), 'a signed-out heartbeat');

    check(await second.hub.invoke('leave', false) === 0, 'leave answers 0');
    await second.until('the room destroyed', (calls) => calls.some((c) => c.method === 'destroy'
        && c.args[0] === room.id));

    await second.hub.stop();
    await first.hub.stop();
    check(first.hub.state === signalR.HubConnectionState.Disconnected, 'stopped');
}

(async () => {
    const sandbox = startSandbox();
    let failed = false;
    try {
        await run(await sandbox.origin);
    } catch (e) {
        failed = true;
        console.error('FAILED: ' + e.message);
        console.error(sandbox.log());
    } finally {
        sandbox.child.kill();
    }
    console.log(`hub conformance: ${checks} checks passed${failed ? ', then a failure' : ''}`);
    process.exit(failed ? 1 : 0);
})();
