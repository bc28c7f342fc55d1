/*
 * Builds the labels window, turns its controls into LabelOptions and passes those to LabelPages
 * for the preview, the printer and the PDF file. Nearly every change of a control ends in
 * refresh(), which makes a new pages_ from boards_ and the current options; preview, printing and
 * saving then draw from that same object. readBoards() fills boards_ and the note on shared tags,
 * and must run before refresh() when the stored boards have changed. blocker() decides whether the
 * options can give labels, and both the buttons and the preview follow it.
 */
#include "exchange/LabelsDlg.h"

#include "exchange/BoardTags.h"
#include "sql/Module.h"
#include "widgets/DatabaseErrorDlg.h"
#include "widgets/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The preview's longer side, in the window's pixels.
constexpr int previewSide = 420;
} // namespace

// The controls are filled before they are connected, and building_ holds back refresh() until the
// boards are read. sheetPicked() at the end does the first refresh, so pages_ exists once the
// constructor returns.
LabelsDlg::LabelsDlg(const QList<RecordId>& ids, QWidget* parent)
    : QDialog(parent), ids_(ids), sheets_(labelSheets()), kind_(new QComboBox(this)),
      stripe_(new QCheckBox(tr("Stripe in the state's colour"), this)), sheet_(new QComboBox(this)),
      first_(new QSpinBox(this)), copies_(new QSpinBox(this)), notes_(new QLabel(this)),
      giveTags_(new QPushButton(tr("Give them tags…"), this)), preview_(new QLabel(this)),
      print_(new QPushButton(tr("Print…"), this)), pdf_(new QPushButton(tr("Save as PDF…"), this)),
      close_(new QPushButton(tr("Close"), this))
{
    setWindowTitle(tr("Labels"));
    auto* form = new QFormLayout;
    addCodeControls(form);
    addSheetControls(form);
    addPositionControls(form);
    preview_->setFixedSize(previewSide, previewSide);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameShape(QFrame::StyledPanel);
    auto* top = new QHBoxLayout;
    top->addLayout(form);
    top->addWidget(preview_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttonRow());
    setTabOrders();
    kind_->setFocus();
    connectControls();

    readBoards();
    // Must come before sheetPicked(): with building_ still true refresh() returns at once and
    // pages_ stays null, though pages(), previewImage() and writePdf() dereference it.
    building_ = false;
    sheetPicked();
}

void LabelsDlg::addCodeControls(QFormLayout* form)
{
    // The order is that of CodeKind, because options() casts the index straight to the enum.
    kind_->addItems({tr("QR Code"), tr("Data Matrix"), tr("Code 128")});
    auto* linesBox = new QGroupBox(tr("Lines beside the code"), this);
    auto* linesLayout = new QVBoxLayout(linesBox);
    // The order is that of the LabelLine bits: options() turns box i into 1 << i, so the third
    // box, the tag, gives 4.
    for (const QString& text : {tr("Manufacturer - game"), tr("Type"), tr("Tag"), tr("Location"),
                                tr("State")}) {
        auto* box = new QCheckBox(text, linesBox);
        box->setChecked(true);
        linesLayout->addWidget(box);
        lines_ << box;
    }
    stripe_->setChecked(true);
    form->addRow(tr("Code"), kind_);
    form->addRow(linesBox);
    form->addRow(stripe_);
}

void LabelsDlg::addSheetControls(QFormLayout* form)
{
    // Sheets are added in list order, so an index of the combo box is also an index into sheets_.
    for (const LabelSheet& s : sheets_)
        sheet_->addItem(s.name);
    form->addRow(tr("Sheet"), sheet_);
    const QString customTexts[] = {tr("Page width (mm)"),  tr("Page height (mm)"),
                                   tr("Label width (mm)"), tr("Label height (mm)"),
                                   tr("Left margin (mm)"), tr("Top margin (mm)"),
                                   tr("Gap across (mm)"),  tr("Gap down (mm)")};
    // The custom sheet's fields start at the custom sheet's measures (the last of the sheets).
    const LabelSheet& c = sheets_.constLast();
    // options() reads custom_ by these positions, 0 to 7, so texts, values and that reading must
    // keep one order.
    const double customValues[] = {c.page.width(), c.page.height(), c.label.width(), c.label.height(),
                                   c.left, c.top, c.gapX, c.gapY};
    for (int i = 0; i < 8; ++i) {
        auto* spin = new QDoubleSpinBox(this);
        spin->setDecimals(2);
        // The page and label sizes start at 5 mm, so none of them can be zero; margins and gaps
        // may be 0. The range has to be set before the value: a spin box's default maximum of
        // 99.99 would cut an A4 width of 210.
        spin->setRange(i < 4 ? 5 : 0, i < 2 ? 2000 : 500);
        spin->setSuffix(QString());
        spin->setValue(customValues[i]);
        form->addRow(customTexts[i], spin);
        custom_ << spin;
    }
}

void LabelsDlg::addPositionControls(QFormLayout* form)
{
    // Shown counting from 1, while LabelOptions counts from 0. The maximum depends on the sheet
    // and is set in refresh().
    first_->setMinimum(1);
    copies_->setRange(1, 99);
    form->addRow(tr("First free position"), first_);
    form->addRow(tr("Copies per board"), copies_);
    notes_->setWordWrap(true);
    // Tags and game names go into the notes, so characters such as < must appear as typed and not
    // be taken for markup.
    notes_->setTextFormat(Qt::PlainText);
    form->addRow(notes_);
    form->addRow(giveTags_);
}

QHBoxLayout* LabelsDlg::buttonRow()
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print_);
    buttons->addWidget(pdf_);
    buttons->addWidget(close_);
    // Enter in a field closes nothing and prints nothing; Space presses the focused button.
    for (QPushButton* b : {giveTags_, print_, pdf_, close_})
        b->setAutoDefault(false);
    return buttons;
}

// Needs lines_ and custom_ already filled, so it runs after the add...Controls methods.
void LabelsDlg::setTabOrders()
{
    // Tab goes round in the order the controls stand.
    QList<QWidget*> order{kind_};
    for (QCheckBox* box : lines_)
        order << box;
    order << stripe_ << sheet_;
    for (QDoubleSpinBox* spin : custom_)
        order << spin;
    order << first_ << copies_ << giveTags_ << print_ << pdf_ << close_;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void LabelsDlg::connectControls()
{
    auto changed = [this] { refresh(); };
    connect(kind_, &QComboBox::currentIndexChanged, this, changed);
    for (QCheckBox* box : lines_)
        connect(box, &QCheckBox::toggled, this, changed);
    connect(stripe_, &QCheckBox::toggled, this, changed);
    connect(sheet_, &QComboBox::currentIndexChanged, this, &LabelsDlg::sheetPicked);
    for (QDoubleSpinBox* spin : custom_)
        connect(spin, &QDoubleSpinBox::valueChanged, this, changed);
    connect(first_, &QSpinBox::valueChanged, this, changed);
    connect(copies_, &QSpinBox::valueChanged, this, changed);
    connect(giveTags_, &QPushButton::clicked, this, &LabelsDlg::giveTags);
    connect(print_, &QPushButton::clicked, this, &LabelsDlg::printLabels);
    connect(pdf_, &QPushButton::clicked, this, &LabelsDlg::savePdf);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
}

LabelsDlg::~LabelsDlg() = default;

// Reads boards_ again from ids_ and works out the note on shared tags. A failure to read the
// boards goes to readError_; a failure in the search for shared tags only becomes the note, and
// the labels can still be made.
void LabelsDlg::readBoards()
{
    readError_.clear();
    if (!readLabelBoards(ids_, &boards_, &readError_))
        return;
    QStringList tags;
    for (const LabelBoard& b : boards_)
        tags << b.tag;
    QList<SharedTag> shared;
    QString error;
    sharedNote_.clear();
    if (!sharedTags(tags, &shared, &error)) {
        sharedNote_ = error;
        return;
    }
    // The other boards of a shared tag are named too, also when they are not among these.
    QList<RecordId> others;
    // The IDs of all shared tags are gathered first, so that one read fetches every name.
    for (const SharedTag& s : shared)
        others << s.ids;
    QList<LabelBoard> named;
    if (!readLabelBoards(others, &named, &error)) {
        sharedNote_ = error;
        return;
    }
    QHash<RecordId, QString> names;
    for (const LabelBoard& b : named)
        names.insert(b.id, b.game.isEmpty() ? tr("board %1").arg(b.id) : b.game);
    QStringList notes;
    for (const SharedTag& s : shared) {
        QStringList boards;
        // A board removed between the two reads is missing from names and is then called by its
        // ID.
        for (RecordId id : s.ids)
            boards << names.value(id, tr("board %1").arg(id));
        // tr() fills in %n with the number of boards. The arg() with two strings replaces both in
        // one pass, so a tag that itself contains %2 stays as it is.
        notes << tr("The tag %1 is on %n boards (%2): a scan could not tell them apart.", nullptr,
                    int(s.ids.size()))
                     .arg(s.tag, boards.join(tr(", ")));
    }
    sharedNote_ = notes.join(QLatin1Char('\n'));
}

LabelOptions LabelsDlg::options() const
{
    LabelOptions o;
    // The index is -1 when nothing is chosen; that counts as the first kind.
    o.kind = CodeKind(std::max(0, kind_->currentIndex()));
    o.lines = 0;
    // With only Type and State ticked, the bits are 1 << 1 and 1 << 4, which gives 18.
    for (int i = 0; i < lines_.size(); ++i)
        if (lines_[i]->isChecked())
            o.lines |= 1 << i;
    o.stripe = stripe_->isChecked();
    const int s = std::clamp(sheet_->currentIndex(), 0, int(sheets_.size()) - 1);
    o.sheet = sheets_[s];
    // The last sheet is the custom one: its copy takes its measures from the fields, and sheets_
    // itself stays unchanged.
    if (s == sheets_.size() - 1) {
        o.sheet.page = QSizeF(custom_[0]->value(), custom_[1]->value());
        o.sheet.label = QSizeF(custom_[2]->value(), custom_[3]->value());
        o.sheet.left = custom_[4]->value();
        o.sheet.top = custom_[5]->value();
        o.sheet.gapX = custom_[6]->value();
        o.sheet.gapY = custom_[7]->value();
    }
    o.firstPosition = first_->value() - 1;
    o.copies = copies_->value();
    return o;
}

void LabelsDlg::sheetPicked()
{
    const bool custom = sheet_->currentIndex() == sheets_.size() - 1;
    for (QDoubleSpinBox* spin : custom_)
        spin->setEnabled(custom);
    refresh();
}

// The checks go from cheap to costly: first whether a label fits the page at all, then, for Code
// 128 only, each tag in turn. The first tag without a shape or too wide for the label ends the
// search and is the one named.
QString LabelsDlg::blocker()
{
    const LabelOptions o = options();
    if (o.sheet.perPage() <= 0)
        return tr("No label of this size fits the page with these margins.");
    if (o.kind != CodeKind::Code128)
        return QString();
    for (const LabelBoard& b : boards_) {
        if (b.tag.isEmpty())
            continue;
        QString error;
        const CodeShape* shape = codes_.shape(CodeKind::Code128, b.tag, &error);
        if (!shape || !code128Fits(o, o.sheet.label, shape->size.width()))
            return tr("The tag %1 does not fit a Code 128 on this label: choose QR Code or Data "
                      "Matrix.")
                .arg(b.tag);
    }
    return QString();
}

// Brings everything that depends on the options up to date: the limit of the first position,
// pages_, the notes, the preview and the buttons.
void LabelsDlg::refresh()
{
    if (building_)
        return;
    const LabelOptions o = options();
    {
        // Lowering the maximum can change the value, and its valueChanged signal would start
        // refresh() again from inside itself. The maximum stays at least 1, the spin box's
        // minimum, even when no label fits.
        const QSignalBlocker quiet(first_);
        first_->setMaximum(std::max(1, o.sheet.perPage()));
    }
    // The options are read again because the new maximum may have lowered the first position: 20
    // on a sheet of 12 becomes 12, so firstPosition is 11 and not 19. The pages keep a pointer to
    // codes_, which is declared before pages_ and so outlives it.
    pages_ = std::make_unique<LabelPages>(boards_, options(), &codes_);
    int untagged = 0;
    for (const LabelBoard& b : boards_)
        untagged += b.tag.isEmpty();
    QStringList notes;
    // Boards are also read again after tags were given, with the window open; a failure then shows
    // here.
    if (!readError_.isEmpty())
        notes << readError_;
    // %n is the number of all boards and %1 that of the untagged ones: 3 untagged of 10 reads "3
    // of the 10 boards".
    if (untagged > 0)
        notes << tr("%1 of the %n boards have no tag and so no code.", nullptr, int(boards_.size()))
                     .arg(untagged);
    if (!sharedNote_.isEmpty())
        notes << sharedNote_;
    const QString blocked = blocker();
    if (!blocked.isEmpty())
        notes << blocked;
    // Drawn before codeError() is read, so that an error that comes up while drawing still reaches
    // the notes.
    const QImage image = previewImage(QSize(previewSide, previewSide));
    if (!pages_->codeError().isEmpty())
        notes << pages_->codeError();
    notes_->setText(notes.join(QLatin1Char('\n')));
    notes_->setVisible(!notes.isEmpty());
    giveTags_->setVisible(untagged > 0);
    preview_->setPixmap(QPixmap::fromImage(image));
    // Boards without a tag get no place, so a set with no tags at all has nothing to print even
    // when nothing blocks it.
    const bool printable = blocked.isEmpty() && pages_->pageCount() > 0;
    print_->setEnabled(printable);
    pdf_->setEnabled(printable);
}

// Needs pages_, and draws with its options rather than reading the controls. The page keeps its
// proportions within the size given.
QImage LabelsDlg::previewImage(QSize size)
{
    const LabelSheet& sheet = pages_->options().sheet;
    if (sheet.page.isEmpty())
        return QImage();
    // The smaller ratio makes both sides fit. For A4 in 420 x 420 pixels, 420 / 210 is 2 and 420 /
    // 297 is about 1.41, so 1.41 pixels per millimetre is used and the image is 296 pixels wide.
    const double scale = std::min(size.width() / sheet.page.width(), size.height() / sheet.page.height());
    QImage image(std::max(1, int(sheet.page.width() * scale)), std::max(1, int(sheet.page.height() * scale)),
                 QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::white);
    // With blocked options the preview is a blank page, without outlines or labels.
    if (!blocker().isEmpty())
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The labels' outlines, as the sheet shows them, then the first page.
    p.setPen(QPen(QColor(210, 210, 210), 0));
    // From here one unit is a millimetre, as cell() gives it. The pen of width 0 is cosmetic and
    // stays one pixel wide at any scale.
    p.scale(scale, scale);
    for (int i = 0; i < sheet.perPage(); ++i)
        p.drawRect(sheet.cell(i));
    // Scales multiply, so one unit is now a hundredth of a millimetre, as paint() expects: a 60 mm
    // label is 6000 units wide.
    p.scale(0.01, 0.01);
    pages_->paint(&p, 0);
    return image;
}

QString LabelsDlg::writePdf(const QString& path)
{
    return writeLabelsPdf(*pages_, path);
}

void LabelsDlg::printLabels()
{
    QString error;
    // The function is looked up by name at run time, so the compiler cannot check this signature:
    // it must match the one in the module exactly.
    auto print = reinterpret_cast<int (*)(QWidget*, const QPageLayout*, int,
                                          const std::function<void(QPainter*, int)>*)>(
        moduleEntry(modulePath(QStringLiteral("libtesk_print.so")), "teskPrintPages", &error));
    if (!print) {
        Exclamation(tr("The labels could not be printed: %1").arg(error));
        return;
    }
    const QPageLayout layout = sheetPageLayout(pages_->options().sheet);
    // The module calls this back for each page it wants drawn. Layout and callback are passed by
    // address and live only until this method returns.
    const std::function<void(QPainter*, int)> paint = [this](QPainter* p, int page) {
        pages_->paint(p, page);
    };
    if (print(this, &layout, pages_->pageCount(), &paint) < 0)
        Exclamation(tr("The labels could not be printed.\nCheck the printer and try again."));
}

void LabelsDlg::savePdf()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as PDF"), QString(),
                                                      tr("PDF files (*.pdf)"));
    // The path is empty when the file dialog was cancelled.
    if (path.isEmpty())
        return;
    const QString error = writePdf(path);
    if (!error.isEmpty())
        Exclamation(tr("The labels were not saved.\n%1\nChoose another file name or folder.").arg(error));
}

void LabelsDlg::giveTags()
{
    QList<RecordId> untagged;
    for (const LabelBoard& b : boards_)
        if (b.tag.isEmpty())
            untagged << b.id;
    if (untagged.isEmpty())
        return;
    // Kept outside the loop, so that after a refused pattern the prompt comes back with the text
    // as the user left it.
    QString text = QStringLiteral("PCB-{n:5}");
    TagPattern pattern;
    for (;;) {
        bool ok = false;
        text = QInputDialog::getText(this, tr("Give them tags"),
                                     tr("Pattern of the new tags ({n} is the number, {n:5} the "
                                        "number with five digits):"),
                                     QLineEdit::Normal, text, &ok);
        if (!ok)
            return;
        QString error;
        if (TagPattern::parse(text, &pattern, &error))
            break;
        Exclamation(error);
    }
    TagsGiven given;
    SqlResult outcome;
    // The :: is needed: inside the class the plain name means this method, which takes no
    // arguments.
    if (!::giveTags(untagged, pattern, &given, &outcome)) {
        reportFailure(tr("Can't update record."), DbStep::Change, outcome);
        return;
    }
    // The order matters: refresh() builds the pages from boards_, which must hold the new tags by
    // then.
    readBoards();
    refresh();
    if (!given.leftOut.isEmpty()) {
        QStringList boards;
        for (RecordId id : given.leftOut)
            boards << QString::number(id);
        PromptOK(tr("%n boards were changed or removed meanwhile and got no tag (IDs %1).", nullptr,
                    int(given.leftOut.size()))
                     .arg(boards.join(tr(", "))));
    }
}

// The constructor already reads the boards, so a failure is known before the window is shown and
// only the message appears.
void ShowLabels(const QList<RecordId>& ids, QWidget* parent)
{
    LabelsDlg dlg(ids, parent);
    if (!dlg.boardsRead()) {
        Exclamation(dlg.readError());
        return;
    }
    dlg.exec();
}
