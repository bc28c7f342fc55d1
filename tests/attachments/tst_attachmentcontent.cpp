// The type and the thumbnail the store works out from a file's bytes, whatever its name says:
// mislabelled, cut-short and unreadable files are stored as they are, without a thumbnail, and a
// photo's thumbnail is turned by its EXIF orientation.
#include "AttachmentFiles.h"
#include "attachments/AttachmentStore.h"

#include <QFile>
#include <QTemporaryDir>

using namespace attachmentFiles;

// Each case writes bytes into the shared directory, adds the file to a store on a fresh companion
// path, and reads the attachment back through list() and content(). The data-driven test compares
// type, size, bytes and the presence of a thumbnail; the other test looks at the thumbnail's own
// pixels. The stores are locals, so one is closed before the next case removes its companion file.
class TestAttachmentContent : public QObject {
    Q_OBJECT
private slots:
    void typeAndThumbnailFromContent_data();
    void typeAndThumbnailFromContent();
    void thumbnailTurnedByExif();

private:
    QTemporaryDir files;
    // A companion file of its own for each case.
    QString freshCompanion()
    {
        const QString path = files.filePath(QStringLiteral("TESK-files.db"));
        // The path is the same each time. Without the removal a row would find the files of
        // earlier rows, and list().at(0) would be the wrong one.
        QFile::remove(path);
        return path;
    }
};

void TestAttachmentContent::typeAndThumbnailFromContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("thumbnail");
    const QByteArray jpeg = picture("JPEG", 400, 300);
    QTest::newRow("jpeg") << "front.jpg" << jpeg << "image/jpeg" << true;
    QTest::newRow("png named jpg") << "back.jpg" << picture("PNG", 40, 30) << "image/png" << true;
    QTest::newRow("webp") << "side.webp" << picture("WEBP", 40, 30) << "image/webp" << true;
    // The first half keeps the JPEG's start, so the type still holds, but the picture can't be
    // decoded whole.
    QTest::newRow("truncated jpeg") << "cut.jpg" << jpeg.left(jpeg.size() / 2) << "image/jpeg"
                                    << false;
    QTest::newRow("jpeg header only") << "head.jpg" << jpeg.left(200) << "image/jpeg" << false;
    QTest::newRow("unreadable pdf") << "manual.pdf"
                                    << QByteArray("%PDF-1.4\n%\xe2\xe3\n1 0 obj garbage") + QByteArray("\0\1", 2)
                                    << "application/pdf" << false;
    QTest::newRow("text named pdf") << "pinout.pdf" << QByteArray("Pin 1 GND\nPin 2 +5V\n")
                                    << "text/plain" << false;
    QTest::newRow("csv") << "parts.csv" << QByteArray("ref,value\nR1,10k\n") << "text/csv"
                         << false;
    QTest::newRow("empty") << "empty.txt" << QByteArray() << "text/plain" << false;
    // The explicit length keeps the zero byte and what follows it; a plain literal would end
    // there.
    QTest::newRow("binary named png") << "noise.png" << QByteArray("\x01\x02\x03\x00\xff", 5)
                                      << "application/octet-stream" << false;
}

void TestAttachmentContent::typeAndThumbnailFromContent()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, type);
    QFETCH(bool, thumbnail);
    // picture() gives no bytes when Qt can't write the format. The "empty" row has no bytes
    // either, but its name ends in .txt, so it still runs.
    if (name.endsWith(QLatin1String(".webp")) && bytes.isEmpty())
        QSKIP("no WebP image plugin");
    const QString f = write(files.path(), name, bytes);
    AttachmentStore store(freshCompanion());
    AttachmentError error;
    QVERIFY2(store.add({1, {}}, f, &error) > 0, qPrintable(error.message + error.detail));
    const Attachment a = store.list({1, {}}).at(0);
    QCOMPARE(a.type, type);
    QCOMPARE(!a.thumbnail.isNull(), thumbnail);
    QCOMPARE(a.size, bytes.size());
    QCOMPARE(store.content(a.sha256), bytes);
    if (thumbnail)
        QVERIFY(a.thumbnail.width() <= 256 && a.thumbnail.height() <= 256);
}

void TestAttachmentContent::thumbnailTurnedByExif()
{
    // 400 x 200, red on the left; orientation 6 shows it turned a quarter clockwise, red on top.
    const QByteArray jpeg = withExifOrientation(picture("JPEG", 400, 200), 6);
    const QString f = write(files.path(), QStringLiteral("turned.jpg"), jpeg);
    AttachmentStore store(freshCompanion());
    QVERIFY(store.add({1, {}}, f) > 0);
    const QImage t = store.list({1, {}}).at(0).thumbnail;
    // Turned, 400 x 200 becomes 200 x 400; fitting the height into 256 scales by 0.64, which gives
    // 128 x 256.
    QCOMPARE(t.size(), QSize(128, 256));
    // Both samples lie on the middle column, far from the colour border at y = 128, and the limits
    // leave room for JPEG's losses.
    const QColor top = t.pixelColor(64, 20);
    const QColor bottom = t.pixelColor(64, 236);
    QVERIFY2(top.red() > 200 && top.blue() < 60, qPrintable(top.name()));
    QVERIFY2(bottom.blue() > 200 && bottom.red() < 60, qPrintable(bottom.name()));
}

QTEST_MAIN(TestAttachmentContent)
#include "tst_attachmentcontent.moc"
