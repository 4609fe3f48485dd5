// The catalogues in translations/: every source text translated, none left behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

struct Message
{
    QString context, source, comment, translation, type;
    bool numerus = false;
};

QList<Message> readCatalogue(const QString &path, QString *language)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == u"TS") {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            m = Message{context, {}, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes"};
        } else if (name == u"source") {
            m.source = xml.readElementText();
        } else if (name == u"comment") {
            m.comment = xml.readElementText();
        } else if (name == u"translation") {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages.append(m);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList catalogues()
{
    QStringList paths;
    const QDir dir(QStringLiteral(ZORVAN_TRANSLATIONS_DIR));
    for (const QString &name : dir.entryList({QStringLiteral("zorvan_*.ts")}, QDir::Files))
        paths << dir.filePath(name);
    return paths;
}

// "%1", "%2", ... of a text, each once.
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%\\d+"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &m : marker.globalMatch(text))
        found.insert(m.captured());
    return found;
}

// A language marks its keys with '&' as the source does: a text with one has one.
bool hasMnemonic(QString text)
{
    return text.remove(QStringLiteral("&&")).contains(u'&');
}

TEST(Catalogues, EveryMessageIsTranslatedWithItsPlaceholdersAndKeys)
{
    const QStringList paths = catalogues();
    ASSERT_GE(paths.size(), 2) << "zorvan_da.ts and zorvan_de.ts";
    QSet<QString> firstSources;
    for (const QString &path : paths) {
        SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
        QString language;
        const QList<Message> messages = readCatalogue(path, &language);
        EXPECT_EQ(QFileInfo(path).completeBaseName(), QStringLiteral("zorvan_") + language);
        EXPECT_GT(messages.size(), 400);
        QSet<QString> sources;
        for (const Message &m : messages) {
            const std::string where = (m.context + u'|' + m.source).toStdString();
            sources.insert(m.context + u'|' + m.source + u'|' + m.comment);
            // Neither unfinished nor vanished nor obsolete: lupdate marks all of them by type.
            EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
            EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where;
            EXPECT_EQ(placeholders(m.translation), placeholders(m.source)) << where;
            EXPECT_EQ(hasMnemonic(m.translation), hasMnemonic(m.source)) << where;
        }
        // Every catalogue carries the same source texts.
        if (firstSources.isEmpty())
            firstSources = sources;
        EXPECT_EQ(sources, firstSources);
    }
}

// Each message as one line: context, source, comment, translation and its state.
QStringList messageLines(const QList<Message> &messages)
{
    QStringList lines;
    for (const Message &m : messages)
        lines << QStringList{m.context, m.source, m.comment, m.translation, m.type}.join(u'|');
    return lines;
}

// lupdate over the sources finds exactly the texts the catalogues hold: a text added to
// the code without a translation, or one taken out, changes a catalogue here.
TEST(Catalogues, LupdateOverTheSourcesChangesNoCatalogue)
{
    const QString lupdate = QStringLiteral(ZORVAN_LUPDATE);
    if (!QFileInfo(lupdate).isExecutable())
        GTEST_SKIP() << "lupdate is not installed (Debian: qt6-l10n-tools)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString &path : catalogues()) {
        SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
        const QString copy = dir.filePath(QFileInfo(path).fileName());
        ASSERT_TRUE(QFile::copy(path, copy));
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                            QStringLiteral("-no-obsolete"), QStringLiteral(ZORVAN_SOURCE_DIR), QStringLiteral("-ts"),
                            copy});
        ASSERT_TRUE(run.waitForFinished(120000));
        ASSERT_EQ(run.exitCode(), 0) << run.readAll().toStdString();
        QString language;
        const QStringList before = messageLines(readCatalogue(path, &language));
        const QStringList after = messageLines(readCatalogue(copy, &language));
        for (const QString &line : after)
            EXPECT_TRUE(before.contains(line)) << "new in the sources: " << line.toStdString();
        for (const QString &line : before)
            EXPECT_TRUE(after.contains(line)) << "gone from the sources: " << line.toStdString();
    }
}

} // namespace
