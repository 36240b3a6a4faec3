#!/usr/bin/env bash
# Every link and picture of the README and of docs/ names a file of the tree, and every #anchor a
# heading of that file, as the repository's web view makes anchors of headings.
# Usage: docs_links_test.sh SOURCE_DIR
set -euo pipefail
export LC_ALL=C.UTF-8
cd "$1"
failures=0

# The lines of a Markdown file outside its fenced code blocks.
prose() { awk '/^```/ { fenced = !fenced; next } !fenced' "$1"; }

# A heading's anchor: lower case, punctuation dropped but for - and _, blanks made dashes.
anchors() {
    prose "$1" | sed -n 's/^#\{1,6\} \(.*\)$/\1/p' | tr '[:upper:]' '[:lower:]' |
        sed -e 's/[^[:alnum:] _-]//g' -e 's/ /-/g'
}

for page in README.md docs/*.md; do
    while IFS= read -r target; do
        case $target in http://* | https://* | mailto:*) continue ;; esac
        file=${target%%#*}
        anchor=
        [ "$file" = "$target" ] || anchor=${target#*#}
        path=$page
        [ -z "$file" ] || path=$(dirname "$page")/$file
        if [ ! -e "$path" ]; then
            echo "FAIL: $page links to $target, which is no file" >&2
            failures=$((failures + 1))
        elif [ -n "$anchor" ] && ! anchors "$path" | grep -qxF -- "$anchor"; then
            echo "FAIL: $page links to $target, which is no heading of $path" >&2
            failures=$((failures + 1))
        fi
    done < <(prose "$page" | grep -o '\](\([^)]*\))' | sed 's/^](\(.*\))$/\1/')
done
[ "$failures" -eq 0 ] && echo "PASS: every link of the README and of docs/ resolves"
exit $((failures > 0))
