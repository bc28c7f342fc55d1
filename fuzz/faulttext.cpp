// Reading a board's fault text under any stored text: no crash, no sanitizer finding; text after
// the last ";" changes nothing; and a text written from check boxes reads back box by box.
#include "db/FaultText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <vector>
#include <cstdlib>

namespace {
[[noreturn]] void fail(const char* what, const QString& text, int id)
{
    std::fprintf(stderr, "%s: \"%s\" id %d\n", what, text.toUtf8().constData(), id);
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);

    // Boxes as the editor writes them (IDs in any order, repeats allowed: the first one counts).
    QList<FaultOption> boxes;
    const int n = in.ConsumeIntegralInRange<int>(0, 12);
    for (int i = 0; i < n; ++i)
        boxes.append({in.ConsumeIntegralInRange<int>(-3, 40), in.ConsumeBool()});
    const int probe = in.ConsumeIntegral<int>();
    const std::vector<char> bytes = in.ConsumeRemainingBytes<char>();
    const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));

    const QString written = writeFaultText(boxes);
    for (const FaultOption& b : boxes) {
        bool first = true;
        for (const FaultOption& o : boxes) {
            if (o.id != b.id)
                continue;
            if (first && o.checked != isFaultChecked(written, b.id))
                fail("written text does not read back", written, b.id);
            first = false;
        }
        // Whatever follows a complete text cannot change what it says.
        if (isFaultChecked(written + text, b.id) != isFaultChecked(written, b.id) && !boxes.isEmpty())
            fail("text after the entries changed an entry", written + text, b.id);
    }

    const bool any = isFaultChecked(text, probe);
    const qsizetype last = text.lastIndexOf(u';');
    const QString entries = last < 0 ? QString() : text.left(last + 1);
    if (any != isFaultChecked(entries, probe))
        fail("text after the last ';' counted as an entry", text, probe);
    if (isFaultChecked(entries + text.mid(last + 1) + QStringLiteral("\n"), probe) != any)
        fail("trailing text changed the answer", text, probe);
    return 0;
}
