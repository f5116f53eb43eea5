#!/usr/bin/env bash
# Emacs' eglot as the language server's client, in batch: README's set-up
# starts `tasvorin` from PATH on a module; the diagnostics land on their
# lines, a hover shows the box, a quickfix asked for at the cursor is applied,
# and the change it makes takes that line's diagnostic away.
# Usage: e2e_lsp_emacs.sh path/to/tasvorin
set -euo pipefail
TASVORIN=$(realpath "$1")
if ! command -v emacs >/dev/null ||
    ! emacs --batch --eval '(progn (package-activate-all) (kill-emacs (if (locate-library "eglot") 0 1)))' 2>/dev/null; then
    echo "SKIP: Emacs with eglot is not installed here; scripts/setup.sh installs it"
    exit 77
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/bin" "$WORK/project"
ln -s "$TASVORIN" "$WORK/bin/tasvorin"

# As README gives it.
cat >"$WORK/init.el" <<'EL'
(define-derived-mode visual-basic-mode prog-mode "VB")
(add-to-list 'auto-mode-alist '("\\.\\(bas\\|cls\\|frm\\|ctl\\|vbs\\|vb\\)\\'" . visual-basic-mode))
(with-eval-after-load 'eglot
  (add-to-list 'eglot-server-programs
               '((visual-basic-mode vbnet-mode) . ("tasvorin" "--lsp"))))
EL

cat >"$WORK/project/Module1.bas" <<'VB'
Sub Ask()
    x = MsgBox("Delete?", vbYesNo And vbQuestion, "Files")
    y = MsgBox("Sure?", vbYesNo + vbDefaultButton3)
    MsgBox "Done"
End Sub
VB

cat >"$WORK/client.el" <<'EL'
(defvar seen nil)
(defun say (format &rest args) (push (apply #'format format args) seen))

(defun wait-for (what)
  (let ((until (+ (float-time) 20)))
    (while (and (not (funcall what)) (< (float-time) until))
      (accept-process-output nil 0.05))
    (funcall what)))

(defun diagnostic-lines ()
  (sort (mapcar (lambda (d)
                  (save-excursion
                    (goto-char (flymake-diagnostic-beg d))
                    (format "%d:%d %s" (line-number-at-pos) (1+ (current-column))
                            (flymake-diagnostic-type d))))
                (flymake-diagnostics))
        #'string<))

(defun go-to (line column)
  (goto-char (point-min))
  (forward-line (1- line))
  (forward-char (1- column)))

(condition-case why
    (progn
      (package-activate-all)
      (load (getenv "INIT"))
      (require 'eglot)
      (find-file "Module1.bas")
      (call-interactively #'eglot)
      (unless (wait-for (lambda () (>= (length (flymake-diagnostics)) 2)))
        (error "no diagnostics arrived"))
      (dolist (line (diagnostic-lines)) (say "diagnostic %s" line))
      (go-to 4 7)
      (let* ((hover (jsonrpc-request (eglot--current-server-or-lose) :textDocument/hover
                                     (eglot--TextDocumentPositionParams)))
             (text (plist-get (plist-get hover :contents) :value)))
        (dolist (line (split-string text "\n"))
          (when (string-match-p "Buttons" line) (say "hover %s" (string-trim line)))))
      ;; On the variable, away from the part the diagnostic marks.
      (go-to 3 5)
      (eglot-code-actions (point) nil "quickfix" t)
      (say "fixed %s" (string-trim (thing-at-point 'line t)))
      ;; Batch Emacs is never idle, so the change goes out by hand.
      (eglot--signal-textDocument/didChange)
      (unless (wait-for (lambda () (= (length (flymake-diagnostics)) 1)))
        (say "the fixed line kept its diagnostic"))
      (dolist (line (diagnostic-lines)) (say "after %s" line))
      (eglot-shutdown (eglot--current-server-or-lose)))
  (error (say "error %S" why)))
(with-temp-file (getenv "RESULT")
  (insert (mapconcat #'identity (reverse seen) "\n")))
(kill-emacs 0)
EL

cd "$WORK/project"
INIT="$WORK/init.el" RESULT="$WORK/result" HOME="$WORK" PATH="$WORK/bin:$PATH" \
    timeout 90 emacs --batch -l "$WORK/client.el" </dev/null 2>"$WORK/emacs.log" || true
expected='diagnostic 2:35 eglot-warning
diagnostic 3:35 eglot-warning
hover Buttons: OK (default)
fixed y = MsgBox("Sure?", vbYesNo + vbDefaultButton2)
after 2:35 eglot-warning'
got=$(cat "$WORK/result" 2>/dev/null || true)
if [ "$got" != "$expected" ]; then
    printf 'FAIL: Emacs saw\n%s\n\nexpected\n%s\n\nEmacs said\n%s\n' "$got" "$expected" \
        "$(tail -n 20 "$WORK/emacs.log")" >&2
    exit 1
fi
echo "PASS: Emacs $(emacs --batch --eval '(princ emacs-version)' 2>/dev/null) with eglot got the diagnostics, the hover and the fix"
