# Prints each entry of the catalogs or templates it reads as one line of tab-separated fields:
# file, line of the msgid, context ("-" for none, else "c:" and the context), English, translation, 1 if fuzzy, and
# the first source file and line that a template names for it ("" in a catalog, which names none).
# The strings stay as they are written, escapes and all. The header and obsolete entries are left out.
function unquote(text) {
    sub(/^[^"]*"/, "", text)
    sub(/"[ \t\r]*$/, "", text)
    return text
}
function begin_entry() {
    file = FILENAME
    line = FNR
    fuzzy = next_fuzzy
    source = next_source
    next_fuzzy = 0
    next_source = ""
}
function flush() {
    if (state != "" && (id != "" || has_context))
        printf "%s\t%d\t%s\t%s\t%s\t%d\t%s\n", file, line, has_context ? "c:" context : "-", id, str, fuzzy, source
    state = ""
    id = str = context = ""
    has_context = fuzzy = 0
    source = ""
}
FNR == 1 { flush(); next_fuzzy = 0; next_source = "" }
/^#~/ { next }
/^#:/ {
    if (state == "str") flush()
    if (next_source == "") next_source = $2
    next
}
/^#,/ {
    if (state == "str") flush()
    if ($0 ~ /[ ,]fuzzy/) next_fuzzy = 1
    next
}
/^#/ { if (state == "str") flush(); next }
/^msgctxt[ \t]/ { flush(); begin_entry(); context = unquote($0); has_context = 1; state = "context"; next }
/^msgid[ \t]/ {
    if (state == "str" || state == "other") flush()
    if (state == "") begin_entry()
    id = unquote($0)
    state = "id"
    next
}
/^msgid_plural[ \t]/ { state = "other"; next }
/^msgstr\[[1-9]/ { state = "other"; next }
/^msgstr(\[0\])?[ \t]/ { str = unquote($0); state = "str"; next }
/^[ \t]*"/ {
    if (state == "context") context = context unquote($0)
    else if (state == "id") id = id unquote($0)
    else if (state == "str") str = str unquote($0)
    next
}
END { flush() }
