/*
 * Tests a table model built from a catalogue's JSON "mods" array. Each test wraps sample JSON in
 * ArrayModel and checks what data(), headerData(), flags(), setData(), quotedName() and
 * usableModOfRow() return. The cases cover field parsing, length bounds, the Display, User and
 * ModDetails roles, how control and direction characters are shown, and the "Last Installed"
 * column, which is read from QSettings. Settings are the only state shared between tests, and
 * init() wipes them before each one. The meta-type test depends on running first, because QtTest
 * calls the slots in declaration order.
 */
#include "TestMain.h"
#include "base/records/Catalogue.h"
#include "base/records/Mod.h"
#include "base/records/ModDetails.h"
#include "catalogue/ModlistModel.h"
#include "catalogue/ModlistTableLookup.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <thread>
#include <vector>

namespace {

// Stops the whole run on malformed JSON, so a typo in test data cannot quietly become an empty
// array and a misleading row count.
QJsonArray parseArray(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad test JSON %s: %s", json.constData(), qPrintable(error.errorString()));
    return document.array();
}

// Builds a well-formed element with the fixed digest "ab12". That digest is far shorter than 64
// digits, so these rows display normally but never count as usable.
QJsonObject modObject(const QString &id, const QString &name, const QString &version)
{
    return QJsonObject {{QStringLiteral("id"), id},
                        {QStringLiteral("displayName"), name},
                        {QStringLiteral("version"), version},
                        {QStringLiteral("sha256"), QStringLiteral("ab12")}};
}

// A model over a "mods" array, read as the start-up reads a category's.
class ArrayModel : public ModlistModel
{
public:
    // Sends the array through catalogueCategory with an empty first argument, so the model is fed
    // the same way start-up feeds it.
    explicit ArrayModel(const QJsonArray &mods) : ModlistModel(catalogueCategory(QString(), mods))
    {
    }
};

// Qt::UserRole carries the whole Mod record. If the variant holds no Mod, value<Mod>() yields a
// default record with every field empty.
Mod recordAt(const ModlistModel &model, int row, int column = 0)
{
    return model.data(model.index(row, column), Qt::UserRole).value<Mod>();
}

// Writes under the "installed/" group. Column 2 reads only from that group, as the last test shows
// with a bare key.
void setInstalledVersion(const QString &id, const QString &version)
{
    QSettings().setValue(QStringLiteral("installed/") + id, version);
}

} // namespace

// Test slots run top to bottom. Each data-driven slot runs once per row of its _data partner.
class ModlistModelTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so an installed version set by one case
    // cannot show up in another.
    void init() { QSettings().clear(); }

    // Runs first: nothing in this process has touched Mod before.
    void modMetaTypeRegistersOnceOnFirstUse()
    {
        // The type must still be unknown here for the registration race below to mean anything.
        QCOMPARE(QMetaType::type("Mod"), int(QMetaType::UnknownType));

        // The vector is sized before the threads start, so each thread writes only its own slot
        // and the references stay valid while the threads run.
        std::vector<int> ids(8, 0);
        std::vector<std::thread> threads;
        for (int &id : ids)
            threads.emplace_back([&id] { id = qMetaTypeId<Mod>(); });
        for (std::thread &thread : threads)
            thread.join();

        const int id = QMetaType::type("Mod");
        QVERIFY(id >= QMetaType::User);
        for (int seen : ids)
            QCOMPARE(seen, id);
        // The flag confirms that the id comes from the type's declared meta-type and not from a
        // runtime-only registration.
        QVERIFY(QMetaType::typeFlags(id) & QMetaType::WasDeclaredAsMetaType);
        QCOMPARE(QByteArray(QMetaType::typeName(id)), QByteArray("Mod"));

        const Mod mod {QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("1"),
                       QStringLiteral("ff")};
        const QVariant variant = QVariant::fromValue(mod);
        QCOMPARE(variant.userType(), id);
        QCOMPARE(variant.value<Mod>().sha256, mod.sha256);
        // A default QVariant yields a default Mod, which is what recordAt relies on for invalid
        // indexes.
        const Mod none = QVariant().value<Mod>();
        QVERIFY(none.id.isEmpty() && none.displayName.isEmpty() && none.version.isEmpty()
                && none.sha256.isEmpty());
    }

    // A JSON value of the wrong kind reads as an empty string and is never converted. For example,
    // version 2 becomes "", not "2". An element that is not an object still makes a row, with
    // every field empty.
    void readsModFields_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QStringList>("fields"); // id, displayName, version, sha256

        const QStringList empty {QString(), QString(), QString(), QString()};
        QTest::newRow("all strings")
            << QByteArray(R"({"id":"m1","displayName":"Map","version":"1.0","sha256":"ab"})")
            << QStringList {"m1", "Map", "1.0", "ab"};
        QTest::newRow("sha256 missing")
            << QByteArray(R"({"id":"m1","displayName":"Map","version":"1.0"})")
            << QStringList {"m1", "Map", "1.0", ""};
        QTest::newRow("null values")
            << QByteArray(R"({"id":null,"displayName":"Map","version":null,"sha256":null})")
            << QStringList {"", "Map", "", ""};
        QTest::newRow("version a number")
            << QByteArray(R"({"id":"m1","displayName":"Map","version":2,"sha256":"ab"})")
            << QStringList {"m1", "Map", "", "ab"};
        QTest::newRow("bool, object and array values")
            << QByteArray(R"({"id":true,"displayName":{"en":"Map"},"version":["1"],"sha256":"ab"})")
            << QStringList {"", "", "", "ab"};
        QTest::newRow("other keys ignored")
            << QByteArray(R"({"ID":"x","name":"y","id":"m1","displayName":"Map","extra":1})")
            << QStringList {"m1", "Map", "", ""};
        QTest::newRow("empty object") << QByteArray("{}") << empty;
        QTest::newRow("element a number") << QByteArray("7") << empty;
        QTest::newRow("element a string") << QByteArray(R"("m1")") << empty;
        QTest::newRow("element an array") << QByteArray(R"(["m1","Map"])") << empty;
        QTest::newRow("element null") << QByteArray("null") << empty;
    }

    void readsModFields()
    {
        QFETCH(QByteArray, element);
        QFETCH(QStringList, fields);

        // Wraps the element in brackets to form a one-element array, so a bare number or null
        // becomes a row too.
        const ArrayModel model(parseArray("[" + element + "]"));
        QCOMPARE(model.rowCount(), 1);
        const Mod mod = recordAt(model, 0);
        QCOMPARE((QStringList {mod.id, mod.displayName, mod.version, mod.sha256}), fields);
        // Column 0 shows displayName and column 1 shows version, both taken from the same record.
        QCOMPARE(model.data(model.index(0, 0)).toString(), fields.at(1));
        QCOMPARE(model.data(model.index(0, 1)).toString(), fields.at(2));
    }

    // Catalogues of older publishers give neither key; a value of the wrong kind reads as absent.
    void readsModDetails_data()
    {
        QTest::addColumn<QByteArray>("element");
        // An invalid QVariant stands for an absent key. This separates "absent" from an empty
        // string or a size of 0.
        QTest::addColumn<QVariant>("notes"); // invalid when absent
        QTest::addColumn<QVariant>("size");

        const QVariant none;
        QTest::newRow("both") << QByteArray(R"({"id":"m1","notes":"Read me\n","size":2048})")
                              << QVariant("Read me\n") << QVariant(qint64(2048));
        QTest::newRow("neither") << QByteArray(R"({"id":"m1"})") << none << none;
        QTest::newRow("empty notes, size 0")
            << QByteArray(R"({"notes":"","size":0})") << QVariant("") << QVariant(qint64(0));
        // 2^53 = 9007199254740992 is accepted. It is the largest tested size and lies at the limit
        // where a JSON double still holds every integer exactly. Negative, fractional, 1e300 and
        // boolean sizes read as absent.
        QTest::newRow("size 2^53") << QByteArray(R"({"size":9007199254740992})") << none
                                   << QVariant(qint64(9007199254740992));
        QTest::newRow("notes null, size null")
            << QByteArray(R"({"notes":null,"size":null})") << none << none;
        QTest::newRow("notes a number, size a string")
            << QByteArray(R"({"notes":7,"size":"2048"})") << none << none;
        QTest::newRow("notes an array, size an object")
            << QByteArray(R"({"notes":["a"],"size":{"bytes":1}})") << none << none;
        QTest::newRow("size negative") << QByteArray(R"({"size":-1})") << none << none;
        QTest::newRow("size a fraction") << QByteArray(R"({"size":1.5})") << none << none;
        QTest::newRow("size past 2^53") << QByteArray(R"({"size":1e300})") << none << none;
        QTest::newRow("size true") << QByteArray(R"({"size":true})") << none << none;
        QTest::newRow("element not an object") << QByteArray("7") << none << none;
    }

    void readsModDetails()
    {
        QFETCH(QByteArray, element);
        QFETCH(QVariant, notes);
        QFETCH(QVariant, size);

        const ArrayModel model(parseArray("[" + element + "]"));
        // The details role gives the same answer on all three columns.
        for (int column = 0; column < 3; ++column) {
            const QVariant variant =
                model.data(model.index(0, column), ModlistModel::ModDetailsRole);
            // The role returns a ModDetails even when both fields are absent, never an invalid
            // variant.
            QCOMPARE(variant.userType(), qMetaTypeId<ModDetails>());
            const ModDetails details = variant.value<ModDetails>();
            // Converts each optional into a QVariant so that absent compares equal to the invalid
            // expected value.
            QCOMPARE(details.notes ? QVariant(*details.notes) : QVariant(), notes);
            QCOMPARE(details.size ? QVariant(*details.size) : QVariant(), size);
        }
    }

    void rowsFollowTheArray()
    {
        // The non-object 5 still takes row 1, with an empty name. The duplicate "a" elements both
        // stay, and rows keep the array order without sorting or merging.
        const ArrayModel model(QJsonArray {modObject("b", "Second", "2"), 5,
                                           modObject("a", "First", "1"),
                                           modObject("a", "First", "1")});
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.columnCount(), 3);
        const QStringList names {"Second", "", "First", "First"};
        for (int row = 0; row < names.size(); ++row)
            QCOMPARE(model.data(model.index(row, 0)).toString(), names.at(row));

        // Braces avoid the most vexing parse, which would declare a function instead of a model.
        // An empty array gives no rows but still three columns.
        const ArrayModel empty {QJsonArray()};
        QCOMPARE(empty.rowCount(), 0);
        QCOMPARE(empty.columnCount(), 3);
    }

    void honoursTheItemModelContract()
    {
        ArrayModel model(QJsonArray {modObject("a", "A", "1"), modObject("b", "B", "2")});
        // The installed version gives column 2 real data while the tester probes the model.
        setInstalledVersion(QStringLiteral("a"), QStringLiteral("1"));
        // The tester runs its consistency checks on the model and reports any breach as a QtTest
        // failure.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);

        const QModelIndex cell = model.index(0, 1);
        // Only these three flags are masked, so other flags may be set. Cells are selectable and
        // enabled but never editable.
        QCOMPARE(model.flags(cell)
                     & (Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable),
                 Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // An edit is refused, and the cell keeps the catalogue's "1".
        QVERIFY(!model.setData(cell, QStringLiteral("9"), Qt::EditRole));
        QCOMPARE(model.data(cell), QVariant(QStringLiteral("1")));
    }

    void headers_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");

        // QTest columns are declared as int, so the enum values are stored as ints and cast back
        // in headers().
        const int horizontal = Qt::Horizontal;
        const int vertical = Qt::Vertical;
        QTest::newRow("name") << horizontal << 0 << int(Qt::DisplayRole) << QVariant("Name");
        QTest::newRow("version") << horizontal << 1 << int(Qt::DisplayRole) << QVariant("Version");
        QTest::newRow("last installed")
            << horizontal << 2 << int(Qt::DisplayRole) << QVariant("Last Installed");
        // Only horizontal sections 0 to 2 in the display role have titles. Out-of-range sections,
        // other roles and every vertical header give an invalid QVariant.
        QTest::newRow("past the last column")
            << horizontal << 3 << int(Qt::DisplayRole) << QVariant();
        QTest::newRow("negative section") << horizontal << -1 << int(Qt::DisplayRole) << QVariant();
        QTest::newRow("tool tip") << horizontal << 0 << int(Qt::ToolTipRole) << QVariant();
        QTest::newRow("user role") << horizontal << 1 << int(Qt::UserRole) << QVariant();
        QTest::newRow("row 0") << vertical << 0 << int(Qt::DisplayRole) << QVariant();
        QTest::newRow("row 2") << vertical << 2 << int(Qt::DisplayRole) << QVariant();
        QTest::newRow("row 1 user role") << vertical << 1 << int(Qt::UserRole) << QVariant();
    }

    void headers()
    {
        QFETCH(int, orientation);
        QFETCH(int, section);
        QFETCH(int, role);
        QFETCH(QVariant, expected);

        // Three rows make vertical sections 0 and 2 real rows, so their empty headers are not
        // caused by a section being out of range.
        const ArrayModel model(QJsonArray {modObject("a", "A", "1"), modObject("b", "B", "2"),
                                           modObject("c", "C", "3")});
        QCOMPARE(model.headerData(section, Qt::Orientation(orientation), role), expected);
    }

    // Column 2 returns the record too, even though it shows settings data and not catalogue data.
    void userRoleGivesTheRecordOnEveryColumn()
    {
        const ArrayModel model(QJsonArray {modObject("a", "A", "1"), modObject("b", "B", "2")});
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column) {
                const QVariant variant = model.data(model.index(row, column), Qt::UserRole);
                QCOMPARE(variant.userType(), qMetaTypeId<Mod>());
                const Mod mod = variant.value<Mod>();
                QCOMPARE(mod.id, row == 0 ? QStringLiteral("a") : QStringLiteral("b"));
                QCOMPARE(mod.displayName, row == 0 ? QStringLiteral("A") : QStringLiteral("B"));
                QCOMPARE(mod.version, row == 0 ? QStringLiteral("1") : QStringLiteral("2"));
                QCOMPARE(mod.sha256, QStringLiteral("ab12"));
            }
        }
    }

    void otherRolesAndInvalidIndexesGiveNothing_data()
    {
        QTest::addColumn<int>("role");
        QTest::newRow("edit") << int(Qt::EditRole);
        QTest::newRow("decoration") << int(Qt::DecorationRole);
        QTest::newRow("tool tip") << int(Qt::ToolTipRole);
        QTest::newRow("font") << int(Qt::FontRole);
        QTest::newRow("alignment") << int(Qt::TextAlignmentRole);
        // UserRole + 2 is a custom role the model does not answer.
        QTest::newRow("user role + 2") << int(Qt::UserRole + 2);
    }

    void otherRolesAndInvalidIndexesGiveNothing()
    {
        QFETCH(int, role);
        // The installed version gives column 2 a display value, so an empty result here comes from
        // the role and not from missing data.
        setInstalledVersion(QStringLiteral("a"), QStringLiteral("1"));
        const ArrayModel model(QJsonArray {modObject("a", "A", "1")});
        for (int column = 0; column < 3; ++column)
            QCOMPARE(model.data(model.index(0, column), role), QVariant());
        // An invalid index gives nothing, even for the display and user roles that work on real
        // cells.
        QCOMPARE(model.data(QModelIndex(), Qt::DisplayRole), QVariant());
        QCOMPARE(model.data(QModelIndex(), Qt::UserRole), QVariant());
    }

    // Shown as written, yet nothing in a text can reorder or hide what stands beside it; the
    // record itself stays exactly as the catalogue wrote it.
    void cellsShowTextsVisibly_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("shown");

        // Direction, isolate and mark characters are shown as "<U+XXXX>" text.
        QTest::newRow("right-to-left override in a name")
            << QStringLiteral("Good Mod \u202eexe.txt")
            << QStringLiteral("Good Mod <U+202E>exe.txt");
        QTest::newRow("right-to-left override in a version")
            << QStringLiteral("\u202e2.0.1") << QStringLiteral("<U+202E>2.0.1");
        // C0 controls map to the control-picture character at U+2400 plus their code. For example,
        // carriage return 0x0D becomes U+240D. DEL maps to U+2421.
        QTest::newRow("carriage return") << QStringLiteral("Good Mod\rhidden part")
                                         << QStringLiteral("Good Mod\u240dhidden part");
        QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("a\u2409b");
        // The explicit length of 6 keeps the embedded NUL, which would otherwise end the literal.
        // The six bytes are a, line feed, b, NUL, c and DEL.
        QTest::newRow("line feed, NUL and DEL")
            << QString::fromUtf8("a\nb\0c\x7f", 6) << QStringLiteral("a\u240ab\u2400c\u2421");
        QTest::newRow("isolates, embeddings and marks")
            << QStringLiteral("\u2066a\u2069\u202ab\u202c\u200e\u200f\u061c")
            << QStringLiteral("<U+2066>a<U+2069><U+202A>b<U+202C><U+200E><U+200F><U+061C>");
        // Controls outside the control-picture range, such as U+0085 and the line separator
        // U+2028, fall back to the "<U+XXXX>" form.
        QTest::newRow("C1 control and line separator")
            << QStringLiteral("a\u0085b\u2028c") << QStringLiteral("a<U+0085>b<U+2028>c");
        QTest::newRow("plain text")
            << QStringLiteral("Harbour Lights 1.0") << QStringLiteral("Harbour Lights 1.0");
        // Hebrew, Persian and emoji text with zero-width joiners and non-joiners passes through
        // unchanged, so only the listed characters are rewritten.
        QTest::newRow("other scripts and joiners")
            << QStringLiteral("\u05de\u05e4\u05d4 \u0645\u06cc\u200c\u0634\u0648\u062f "
                              "\U0001F469\u200d\U0001F467")
            << QStringLiteral("\u05de\u05e4\u05d4 \u0645\u06cc\u200c\u0634\u0648\u062f "
                              "\U0001F469\u200d\U0001F467");
        QTest::newRow("empty") << QString() << QString();
    }

    void cellsShowTextsVisibly()
    {
        QFETCH(QString, written);
        QFETCH(QString, shown);

        // The same text serves as name and version, and below as the installed version, so all
        // three columns must show the same escaped form.
        const ArrayModel model(QJsonArray {modObject("m1", written, written)});
        setInstalledVersion(QStringLiteral("m1"), written);
        for (int column = 0; column < 3; ++column)
            QCOMPARE(model.data(model.index(0, column)).toString(), shown);
        const Mod mod = recordAt(model, 0);
        // Escaping applies only to what is shown. The record keeps the original characters.
        QCOMPARE(mod.displayName, written);
        QCOMPARE(mod.version, written);
        // quotedName wraps the shown form, not the raw text, in double quotes.
        QCOMPARE(quotedName(mod), QLatin1Char('"') + shown + QLatin1Char('"'));
    }

    // An id that is not a non-empty string reads as empty, and a digest that is not 64 hexadecimal
    // digits vouches for nothing: the row shows, but nothing can be asked for, recorded or taken
    // back for it.
    void onlyARowWithAnIdAndADigestCanBeUsed_data()
    {
        // A JSON string of 64 lower-case 'a' characters, which is a valid hexadecimal digest.
        const QByteArray digest = '"' + QByteArray(64, 'a') + '"';
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QByteArray>("sha256");
        QTest::addColumn<bool>("usable");

        QTest::newRow("string") << QByteArray(R"("m1")") << digest << true;
        // Upper-case hexadecimal counts as well: 32 'F' characters followed by 32 '0' characters.
        QTest::newRow("upper-case digest")
            << QByteArray(R"("m1")") << '"' + QByteArray(32, 'F') + QByteArray(32, '0') + '"'
            << true;
        QTest::newRow("number") << QByteArray("42") << digest << false;
        QTest::newRow("negative number") << QByteArray("-1") << digest << false;
        QTest::newRow("null") << QByteArray("null") << digest << false;
        QTest::newRow("empty string") << QByteArray(R"("")") << digest << false;
        QTest::newRow("object") << QByteArray(R"({"id":"m1"})") << digest << false;
        QTest::newRow("no digest") << QByteArray(R"("m1")") << QByteArray("null") << false;
        QTest::newRow("empty digest") << QByteArray(R"("m1")") << QByteArray(R"("")") << false;
        QTest::newRow("short digest")
            << QByteArray(R"("m1")") << '"' + QByteArray(63, 'a') + '"' << false;
        QTest::newRow("long digest")
            << QByteArray(R"("m1")") << '"' + QByteArray(65, 'a') + '"' << false;
        // 63 'a' characters plus 'g' keep the length at 64, so only the non-hexadecimal character
        // makes this row unusable.
        QTest::newRow("digest not hexadecimal")
            << QByteArray(R"("m1")") << '"' + QByteArray(63, 'a') + "g\"" << false;
        QTest::newRow("digest with a space")
            << QByteArray(R"("m1")") << '"' + QByteArray(63, 'a') + " \"" << false;
    }

    void onlyARowWithAnIdAndADigestCanBeUsed()
    {
        QFETCH(QByteArray, id);
        QFETCH(QByteArray, sha256);
        QFETCH(bool, usable);

        // Raw JSON for id and sha256 is spliced into the element, so each row can supply any JSON
        // kind, not only strings.
        const ArrayModel model(parseArray(R"([{"id":)" + id
                                          + R"(,"displayName":"Map","version":"1.0","sha256":)"
                                          + sha256 + "}]"));
        // An unusable row still shows its name.
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Map"));
        for (int column = 0; column < 3; ++column) {
            const std::optional<Mod> mod = usableModOfRow(model.index(0, column));
            QCOMPARE(mod.has_value(), usable);
            if (mod)
                QCOMPARE(mod->id, QStringLiteral("m1"));
        }
        // An invalid index never yields a usable record.
        QVERIFY(!usableModOfRow(QModelIndex()));
    }

    // Texts beyond their bounds are cut with a mark; an id or a digest beyond its bound leaves
    // the row unusable.
    void fieldsBeyondTheirBounds_data()
    {
        QTest::addColumn<QJsonObject>("element");
        QTest::addColumn<QStringList>("fields"); // id, displayName, version, sha256
        QTest::addColumn<QString>("notes");

        // The bounds are 256 characters for id, name and version, 65536 for notes, and exactly 64
        // for the digest.
        const QString digest(64, QLatin1Char('a'));
        // Cut texts end with the horizontal ellipsis U+2026. One unit is dropped to make room, so
        // a 257-character name becomes 255 'n' characters plus the mark, 256 in all.
        const QString mark(QChar(0x2026));
        const auto mod = [](const QString &id, const QString &name, const QString &version,
                            const QString &sha256, const QString &notes) {
            return QJsonObject {{QStringLiteral("id"), id},
                                {QStringLiteral("displayName"), name},
                                {QStringLiteral("version"), version},
                                {QStringLiteral("sha256"), sha256},
                                {QStringLiteral("notes"), notes}};
        };
        const QString name(256, QLatin1Char('n'));
        const QString notes(65536, QLatin1Char('t'));
        QTest::newRow("each at its bound")
            << mod(QString(256, QLatin1Char('i')), name, name, digest, notes)
            << QStringList {QString(256, QLatin1Char('i')), name, name, digest} << notes;
        QTest::newRow("name and version beyond")
            << mod("m1", name + "x", name + "y", digest, "Read me")
            << QStringList {"m1", QString(255, QLatin1Char('n')) + mark,
                            QString(255, QLatin1Char('n')) + mark, digest}
            << "Read me";
        const QString smile = QString::fromUtf8("\xf0\x9f\x98\x80");
        // 254 'n' characters, a surrogate pair and "nn" make 258 units. Cutting at 255 would split
        // the pair, so the cut falls at 254, giving 255 units with the mark.
        QTest::newRow("name cut before a surrogate pair")
            << mod("m1", QString(254, QLatin1Char('n')) + smile + "nn", "1", digest, "")
            << QStringList {"m1", QString(254, QLatin1Char('n')) + mark, "1", digest} << "";
        QTest::newRow("notes beyond")
            << mod("m1", "Map", "1", digest, notes + "u") << QStringList {"m1", "Map", "1", digest}
            << QString(65535, QLatin1Char('t')) + mark;
        // A 257-character id clears both id and sha256, while name and version are kept.
        QTest::newRow("id beyond") << mod(QString(257, QLatin1Char('i')), "Map", "1", digest, "")
                                   << QStringList {"", "Map", "1", ""} << "";
        // A 65-character digest also clears both id and sha256.
        QTest::newRow("digest beyond")
            << mod("m1", "Map", "1", digest + "a", "") << QStringList {"", "Map", "1", ""} << "";
    }

    void fieldsBeyondTheirBounds()
    {
        QFETCH(QJsonObject, element);
        QFETCH(QStringList, fields);
        QFETCH(QString, notes);

        const ArrayModel model(QJsonArray {element});
        const Mod mod = recordAt(model, 0);
        QCOMPARE((QStringList {mod.id, mod.displayName, mod.version, mod.sha256}), fields);
        QCOMPARE(model.data(model.index(0, 0)).toString(), fields.at(1));
        QCOMPARE(model.data(model.index(0, 0), ModlistModel::ModDetailsRole)
                     .value<ModDetails>()
                     .notes.value_or(QString()),
                 notes);
        // In these rows the digest is valid whenever the id survives, so usability follows the
        // expected id alone.
        QCOMPARE(usableModOfRow(model.index(0, 0)).has_value(), !fields.at(0).isEmpty());
    }

    void lastInstalledFollowsTheSettings()
    {
        const ArrayModel model(QJsonArray {modObject("twin", "Twin one", "1.0"),
                                           modObject("twin", "Twin two", "2.0"),
                                           modObject("other", "Other", "3.0")});
        // Column 2 is the "Last Installed" column.
        const auto lastInstalled = [&model](int row) { return model.data(model.index(row, 2)); };

        // Same key outside the group: not an installed version.
        QSettings().setValue(QStringLiteral("twin"), QStringLiteral("0.1"));
        // The plain "twin" key lies outside the "installed/" group, so every row stays empty.
        for (int row = 0; row < 3; ++row)
            QCOMPARE(lastInstalled(row), QVariant());

        setInstalledVersion(QStringLiteral("twin"), QStringLiteral("2.0"));
        // Both rows with the id "twin" read the same setting, whatever their own version.
        QCOMPARE(lastInstalled(0), QVariant(QStringLiteral("2.0")));
        QCOMPARE(lastInstalled(1), QVariant(QStringLiteral("2.0")));
        QCOMPARE(lastInstalled(2), QVariant());

        // The values are written after the model was built and show up on the next data() call, so
        // the column is not fixed at construction.
        setInstalledVersion(QStringLiteral("twin"), QStringLiteral("1.0"));
        setInstalledVersion(QStringLiteral("other"), QStringLiteral("3.0"));
        QCOMPARE(lastInstalled(0), QVariant(QStringLiteral("1.0")));
        QCOMPARE(lastInstalled(1), QVariant(QStringLiteral("1.0")));
        QCOMPARE(lastInstalled(2), QVariant(QStringLiteral("3.0")));
    }
};

// Q_OBJECT is declared in this .cpp file, so the moc output included below must be compiled with
// it.
VODAVI_TEST_MAIN(ModlistModelTest)
#include "tst_modlistmodel.moc"
