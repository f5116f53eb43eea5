#!/usr/bin/env bash
# Neovim 0.7 as the language server's client, headless: vim.lsp.start_client
# starts `tasvorin --lsp` on a module; its diagnostics land on their lines,
# a hover shows the box, and an edit in the buffer that puts a line right
# takes that line's diagnostic away.
# Usage: e2e_lsp_neovim.sh path/to/tasvorin
set -euo pipefail
TASVORIN=$(realpath "$1")
if ! command -v nvim >/dev/null; then
    echo "SKIP: nvim is not installed here; scripts/setup.sh installs it"
    exit 77
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

cat >"$WORK/Module1.bas" <<'VB'
Sub Ask()
    x = MsgBox("Delete?", vbYesNo And vbQuestion, "Files")
    y = MsgBox("Sure?", vbYesNo + vbDefaultButton3)
    MsgBox "Done"
End Sub
VB

cat >"$WORK/client.lua" <<'LUA'
local out = {}
local function say(line) table.insert(out, line) end
local function done()
    vim.fn.writefile(out, vim.env.RESULT)
    vim.cmd('qa!')
end

local function run()
local id = vim.lsp.start_client({
    name = 'tasvorin',
    cmd = { vim.env.TASVORIN, '--lsp' },
    root_dir = vim.fn.getcwd(),
})
vim.lsp.buf_attach_client(0, id)

local function lines_with(rule)
    local found = {}
    for _, d in ipairs(vim.diagnostic.get(0)) do
        local code = d.code or (d.user_data and d.user_data.lsp and d.user_data.lsp.code)
        if rule == nil or code == rule then
            table.insert(found, string.format('%d:%d %s %s', d.lnum + 1, d.col + 1, code, d.source))
        end
    end
    table.sort(found)
    return found
end

if not vim.wait(20000, function() return #vim.diagnostic.get(0) >= 2 end, 20) then
    say('no diagnostics arrived')
    return done()
end
for _, line in ipairs(lines_with()) do say('diagnostic ' .. line) end

local answers = vim.lsp.buf_request_sync(0, 'textDocument/hover', {
    textDocument = vim.lsp.util.make_text_document_params(),
    position = { line = 3, character = 6 },
}, 10000)
for _, answer in pairs(answers or {}) do
    local value = answer.result and answer.result.contents.value or ''
    for part in value:gmatch('[^\n]+') do
        if part:find('Buttons') then say('hover ' .. part:gsub('%s+$', '')) end
    end
end

-- The And of line 2 becomes +, as typing would make it.
local text = vim.api.nvim_buf_get_lines(0, 1, 2, true)[1]
local at = text:find(' And ', 1, true)
vim.api.nvim_buf_set_text(0, 1, at, 1, at + 3, { '+' })
if not vim.wait(20000, function() return #lines_with('and-flags') == 0 end, 20) then
    say('the fixed line kept its diagnostic')
end
for _, line in ipairs(lines_with()) do say('after ' .. line) end
vim.lsp.stop_client(id)
vim.wait(5000, function() return vim.lsp.get_client_by_id(id) == nil end, 20)
done()
end

-- A Lua error would leave Neovim waiting for keys.
local ok, why = xpcall(run, debug.traceback)
if not ok then
    say('error ' .. why)
    done()
end
LUA

cd "$WORK"
RESULT="$WORK/result" TASVORIN="$TASVORIN" HOME="$WORK" XDG_CONFIG_HOME="$WORK" \
    XDG_DATA_HOME="$WORK" XDG_STATE_HOME="$WORK" \
    timeout 90 nvim --headless --clean -n -c "luafile $WORK/client.lua" Module1.bas </dev/null
expected='diagnostic 2:35 and-flags tasvorin
diagnostic 3:35 default-button tasvorin
hover **Buttons:** **OK** (default)
after 3:35 default-button tasvorin'
got=$(cat "$WORK/result" 2>/dev/null || true)
if [ "$got" != "$expected" ]; then
    printf 'FAIL: Neovim saw\n%s\n\nexpected\n%s\n' "$got" "$expected" >&2
    exit 1
fi
echo "PASS: Neovim $(nvim --version | head -n1 | cut -d' ' -f2) got the diagnostics on their lines"
