/*
 * Parses Valve's text key-value format into a tree of KeyValues with a recursive-descent parser
 * over the raw bytes, and offers lookups on that tree. next() turns bytes into tokens, skipping
 * whitespace and // comments while counting lines; parseBlock reads key and value pairs and
 * recurses on each opening brace. The first failure records its line and reason in error and makes
 * every caller return false, so parseKeyValues gives either a whole tree or none.
 */
#include "KeyValues.h"

#include "base/Failure.h"

#include <QDebug>
#include <QFile>

namespace {

// Deeper than any file Steam writes, and shallow enough that the recursion cannot exhaust the
// stack on a hostile file.
constexpr int maximumDepth = 64;

struct Token
{
    enum Kind { End, Open, Close, Text };
    Kind kind = End;
    QString text;
};

class Parser
{
public:
    // Holds a reference, so the bytes must outlive the parser. A leading UTF-8 byte-order mark is
    // skipped.
    explicit Parser(const QByteArray &text) : text(text)
    {
        if (text.startsWith("\xEF\xBB\xBF"))
            position = 3;
    }

    // One call reads a block's entries up to its end: the closing brace for a nested block, or the
    // end of the text for the root at depth 0. An end or a brace in the wrong place, or a brace
    // where a key should be, fails.
    bool parseBlock(KeyValues &block, int depth)
    {
        if (depth > maximumDepth)
            return fail(QStringLiteral("blocks nested deeper than %1").arg(maximumDepth));
        for (;;) {
            Token key;
            if (!next(key))
                return false;
            if (key.kind == Token::End)
                return depth == 0 || fail(QStringLiteral("a block is not closed"));
            if (key.kind == Token::Close)
                return depth > 0 || fail(QStringLiteral("\"}\" closes no block"));
            if (key.kind == Token::Open)
                return fail(QStringLiteral("a block has no key"));
            KeyValues entry;
            entry.key = key.text;
            Token value;
            if (!next(value))
                return false;
            if (value.kind == Token::Text) {
                entry.value = value.text;
            } else if (value.kind == Token::Open) {
                entry.isBlock = true;
                if (!parseBlock(entry, depth + 1))
                    return false;
            } else {
                return fail(QStringLiteral("\"%1\" has no value").arg(entry.key));
            }
            // An entry is moved in only after its value or nested block is complete, so entries
            // keep the file's order.
            block.entries.push_back(std::move(entry));
        }
    }

    QString error;

private:
    bool fail(const QString &reason)
    {
        error = QStringLiteral("line %1: %2").arg(line).arg(reason);
        return false;
    }

    bool atEnd() const { return position >= text.size(); }
    char current() const { return text.at(position); }

    void skipSpaceAndComments()
    {
        while (!atEnd()) {
            const char c = current();
            if (c == '\n') {
                ++line;
                ++position;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++position;
            } else if (c == '/' && position + 1 < text.size() && text.at(position + 1) == '/') {
                // Stops at the newline without consuming it, so the next pass counts the line.
                while (!atEnd() && current() != '\n')
                    ++position;
            } else {
                return;
            }
        }
    }

    bool next(Token &token)
    {
        skipSpaceAndComments();
        if (atEnd()) {
            token.kind = Token::End;
            return true;
        }
        const char c = current();
        if (c == '{' || c == '}') {
            token.kind = c == '{' ? Token::Open : Token::Close;
            ++position;
            return true;
        }
        token.kind = Token::Text;
        // Any other character starts text. bare() is reached only on a byte that does not end bare
        // text, so it consumes at least one byte and the loop always advances.
        return c == '"' ? quoted(token.text) : bare(token.text);
    }

    bool quoted(QString &result)
    {
        const int startLine = line;
        // Collected as bytes and decoded once at the closing quote, so escapes never split a
        // multi-byte UTF-8 character.
        QByteArray bytes;
        ++position;
        while (!atEnd()) {
            const char c = current();
            ++position;
            if (c == '"') {
                result = QString::fromUtf8(bytes);
                return true;
            }
            if (c == '\n')
                ++line;
            // A backslash as the last byte is kept as it is; the loop then ends and the text
            // counts as not closed.
            if (c != '\\' || atEnd()) {
                bytes += c;
                continue;
            }
            const char escaped = current();
            ++position;
            switch (escaped) {
            case 'n':
                bytes += '\n';
                break;
            case 't':
                bytes += '\t';
                break;
            case '\\':
            case '"':
                bytes += escaped;
                break;
            default:
                // Not an escape Steam writes: kept as it stands, as in a Windows path.
                bytes += '\\';
                // Stepping back lets the character after the backslash be read again as ordinary
                // text, so a backslash before a newline still has that newline counted.
                --position;
            }
        }
        // Reports the line where the quote opened rather than the last line of the text.
        line = startLine;
        return fail(QStringLiteral("quoted text is not closed"));
    }

    bool bare(QString &result)
    {
        const int start = position;
        while (!atEnd()) {
            const char c = current();
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '"' || c == '{' || c == '}')
                break;
            ++position;
        }
        result = QString::fromUtf8(text.constData() + start, position - start);
        return true;
    }

    const QByteArray &text;
    int position = 0;
    int line = 1;
};

} // namespace

const KeyValues *KeyValues::find(QStringView entryKey) const
{
    // A linear search that returns the first match, so a duplicated key yields its earliest entry.
    for (const KeyValues &entry : entries) {
        if (entryKey.compare(entry.key, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

const KeyValues *KeyValues::findBlock(std::initializer_list<QStringView> path) const
{
    // An empty path returns this block itself, and a key that names a text value ends the walk
    // with null.
    const KeyValues *block = this;
    for (QStringView key : path) {
        block = block->find(key);
        if (!block || !block->isBlock)
            return nullptr;
    }
    return block;
}

QString KeyValues::valueOf(QStringView entryKey) const
{
    const KeyValues *entry = find(entryKey);
    return entry && !entry->isBlock ? entry->value : QString();
}

std::optional<KeyValues> parseKeyValues(const QByteArray &text, QString *reason)
{
    Parser parser(text);
    KeyValues root;
    // The root is a block without a key that holds the top-level entries.
    root.isBlock = true;
    if (!parser.parseBlock(root, 0)) {
        failBecause(reason, parser.error);
        return std::nullopt;
    }
    return root;
}

std::optional<KeyValues> readKeyValuesFile(const QString &path)
{
    QFile file(path);
    // Checked before opening, so an absent file gives null without a debug line.
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug("Skipping %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return std::nullopt;
    }
    QString error;
    std::optional<KeyValues> parsed = parseKeyValues(file.readAll(), &error);
    if (!parsed)
        qDebug("Skipping %s: %s", qUtf8Printable(path), qUtf8Printable(error));
    return parsed;
}
