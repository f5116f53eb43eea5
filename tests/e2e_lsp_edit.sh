#!/usr/bin/env bash
# "Edit in Tasvorin…" as an editor meets it, on a private X display: the
# language server opens the real window on the call while it goes on
# answering; a title changed there and copied comes back as a
# workspace/applyEdit of that statement alone; leaving the window sends
# nothing; and a document changed meanwhile gets a message, not the edit.
# Usage: e2e_lsp_edit.sh path/to/tasvorin
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_session.sh"
command -v python3 >/dev/null || fail "python3 is missing; scripts/setup.sh installs it"

cat >"$WORK/client.py" <<'PY'
import json, subprocess, sys

server = subprocess.Popen([sys.argv[1], '--lsp'], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
kept, next_id = [], [1]
URI = 'file:///project/Module1.bas'
TEXT = '  x = MsgBox("Hi", vbYesNo, "T") \' ask\r\nBeep\r\n'

def fail(why):
    print('FAIL: ' + why, file=sys.stderr)
    server.kill()
    sys.exit(1)

def send(message):
    body = json.dumps(dict(message, jsonrpc='2.0')).encode()
    server.stdin.write(b'Content-Length: %d\r\n\r\n' % len(body) + body)
    server.stdin.flush()

def receive():
    length = None
    while True:
        line = server.stdout.readline()
        if not line:
            return None
        if line == b'\r\n':
            return json.loads(server.stdout.read(length))
        if line.lower().startswith(b'content-length:'):
            length = int(line.split(b':')[1])

def await_(wanted):
    for i, message in enumerate(kept):
        if wanted(message):
            return kept.pop(i)
    while True:
        message = receive()
        if message is None:
            return None
        if wanted(message):
            return message
        kept.append(message)

def request(method, params):
    id = next_id[0]
    next_id[0] += 1
    send({'id': id, 'method': method, 'params': params})
    answer = await_(lambda m: 'method' not in m and m.get('id') == id)
    if answer is None:
        fail('no answer to ' + method)
    return answer

def xdotool(*arguments):
    return subprocess.run(['timeout', '20', 'xdotool', *arguments], check=True,
                          capture_output=True, text=True).stdout.split()

def window():
    found = xdotool('search', '--sync', '--name', r'^Tasvorin v1\.0$')
    xdotool('windowfocus', '--sync', found[0])
    return found[0]

def gone(id):
    subprocess.run(['bash', '-c', 'for _ in $(seq 100); do xdotool getwindowname %s '
                    '>/dev/null 2>&1 || exit 0; sleep 0.1; done; exit 1' % id], check=True)

def edit(version):
    actions = request('textDocument/codeAction', {
        'textDocument': {'uri': URI},
        'range': {'start': {'line': 0, 'character': 8}, 'end': {'line': 0, 'character': 8}},
        'context': {'diagnostics': []}})['result']
    command = [a['command'] for a in actions if a['title'] == 'Edit in Tasvorin…'][0]
    if command['arguments'][0]['version'] != version:
        fail('the action names version %s' % command['arguments'][0]['version'])
    answer = request('workspace/executeCommand', command)
    if 'error' in answer:
        fail('executeCommand: %s' % answer['error'])
    id = window()
    hover = request('textDocument/hover', {'textDocument': {'uri': URI},
                                           'position': {'line': 0, 'character': 8}})
    if 'Buttons' not in hover['result']['contents']['value']:
        fail('no hover while the window is open')
    return id

def retitle(id):
    # Six Tabs from the tab strip reach the title and select its text.
    xdotool('key', '--delay', '50', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab')
    xdotool('type', '--delay', '20', 'Answer')

request('initialize', {'processId': None, 'rootUri': None, 'capabilities': {}})
send({'method': 'initialized', 'params': {}})
send({'method': 'textDocument/didOpen', 'params': {'textDocument': {
    'uri': URI, 'languageId': 'vb', 'version': 1, 'text': TEXT}}})

# Copy: the statement comes back retitled, the comment and the next line kept.
id = edit(1)
retitle(id)
xdotool('key', 'alt+c')
apply = await_(lambda m: m.get('method') == 'workspace/applyEdit')
if apply is None:
    fail('no workspace/applyEdit came')
change = apply['params']['edit']['changes'][URI]
want = [{'range': {'start': {'line': 0, 'character': 2}, 'end': {'line': 0, 'character': 32}},
         'newText': 'x = MsgBox("Hi", vbYesNo, "Answer")'}]
if change != want:
    fail('the edit was %s, expected %s' % (change, want))
print('applied: ' + json.dumps(change[0]['newText']))
send({'id': apply['id'], 'result': {'applied': True}})
text = '  x = MsgBox("Hi", vbYesNo, "Answer") \' ask\r\nBeep\r\n'
send({'method': 'textDocument/didChange', 'params': {
    'textDocument': {'uri': URI, 'version': 2}, 'contentChanges': [{'text': text}]}})

# Leaving: nothing comes back.
id = edit(2)
retitle(id)
xdotool('key', 'alt+e')
gone(id)

# A change while the window is open: a message says why nothing comes.
id = edit(2)
send({'method': 'textDocument/didChange', 'params': {
    'textDocument': {'uri': URI, 'version': 3},
    'contentChanges': [{'range': {'start': {'line': 1, 'character': 4},
                                  'end': {'line': 1, 'character': 4}}, 'text': ' \' later'}]}})
await_(lambda m: m.get('method') == 'textDocument/publishDiagnostics'
       and m['params'].get('version') == 3)
xdotool('windowfocus', '--sync', id)
retitle(id)
xdotool('key', 'alt+c')
message = await_(lambda m: m.get('method') == 'window/showMessage')
if message is None or 'changed' not in message['params']['message']:
    fail('no message said the document changed: %s' % message)
print('message: ' + message['params']['message'])

request('shutdown', None)
send({'method': 'exit'})
while True:
    message = receive()
    if message is None:
        break
    kept.append(message)
if any(m.get('method') == 'workspace/applyEdit' for m in kept):
    fail('an edit came from a window that was left, or for a changed document')
if server.wait() != 0:
    fail('the server ended with status %d' % server.returncode)
print('the server ended with status 0')
PY

python3 "$WORK/client.py" "${APP[0]}" 2>"$WORK/client.log" || fail "$(cat "$WORK/client.log")"
