// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "compare/analysistext.h"

#include <QCoreApplication>

namespace kv {

namespace {

// The band of class 8 ends where class 9 begins.
constexpr int StrongFrom = 80;

// True for the nine class paragraphs only; this rests on Class1 ... Class9 being the first nine
// enumerators, so declaring another entry before Class9 would change the answer.
bool isClassEntry(AnalysisEntry entry)
{
    return static_cast<int>(entry) <= static_cast<int>(AnalysisEntry::Class9);
}

} // namespace

const std::array<AnalysisEntryText, AnalysisEntryCount>& analysisTexts()
{
    // Built once, on the first call. The rows must stay in the order of AnalysisEntry, because
    // analysisParagraph indexes by the enum's value and never reads the entry field.
    // QT_TRANSLATE_NOOP only marks each text for extraction in the context "Analysis"; the
    // translation itself happens in analysisParagraph.
    static const std::array<AnalysisEntryText, AnalysisEntryCount> table{{
        {AnalysisEntry::Class1, QT_TRANSLATE_NOOP("Analysis", "1. НЕСОВМЕСТИМЫ ТРИ БИОРИТМА"),
         QT_TRANSLATE_NOOP(
             "Analysis",
             "Семьи практически не существует. Такой брак заключают, польстившись на внешность, "
             "ради "
             "секса или денег, а то и просто по привычке. Первая иллюзия чувства быстро "
             "испаряется, и если нет ни детей, ни общего имущества, семья распадается. В противном "
             "случае она превращается в финансовую ячейку, где живут уже не супруги, а сожители: "
             "они мучают друг друга и, словно энергетические вампиры, медленно губят собственных "
             "детей.")},
        {AnalysisEntry::Class2, QT_TRANSLATE_NOOP("Analysis", "2. СОВМЕСТИМЫ ФИЗИЧЕСКИЕ БИОРИТМЫ"),
         QT_TRANSLATE_NOOP(
             "Analysis",
             "Картина аналогична предыдущей, но здесь есть сильное физическое влечение и "
             "сексуальная удовлетворенность, и именно они удерживают вместе многие семьи. Однако "
             "человеку хочется еще и тепла, и понимания, а их в таком союзе нет.")},
        {AnalysisEntry::Class3,
         QT_TRANSLATE_NOOP("Analysis", "3. СОВМЕСТИМЫ ЭМОЦИОНАЛЬНЫЕ БИОРИТМЫ"),
         QT_TRANSLATE_NOOP(
             "Analysis",
             "Имеем что-то похожее на любовь, причем главным образом со стороны женщины, и "
             "поначалу "
             "это чувство кажется ей неповторимым. Но мужчина вскоре трезвеет и остывает, секс его "
             "не удовлетворяет, и любовь проходит. Для женщины это настоящая катастрофа: она "
             "пойдет "
             "на все, чтобы вернуть его, а вернув, постарается над ним господствовать.")},
        {AnalysisEntry::Class4,
         QT_TRANSLATE_NOOP("Analysis", "4. СОВМЕСТИМЫ ЭМОЦИОНАЛЬНЫЕ И ФИЗИЧЕСКИЕ БИОРИТМЫ"),
         QT_TRANSLATE_NOOP(
             "Analysis",
             "Ситуация еще более запутанная. От женщины, с которой у вас такая совместимость, "
             "лучше "
             "держаться подальше. Помимо "
             "желания женщины заполучить вас, здесь есть и взаимное влечение, и сексуальная "
             "удовлетворенность. Такое сочетание встречается довольно редко, поэтому многие "
             "мужчины теряют голову, и их борьба за подобное счастье становится еще "
             "ожесточеннее.")},
        {AnalysisEntry::Class5,
         QT_TRANSLATE_NOOP("Analysis", " 5. СОВМЕСТИМЫ ИНТЕЛЛЕКТУАЛЬНЫЕ БИОРИТМЫ "),
         QT_TRANSLATE_NOOP(
             "Analysis",
             "Наблюдаем третий вариант наоборот. Женщину может привлечь ум мужчины или его хорошо "
             "подвешенный язык, но вскоре приходит привычка, и больше ничто не согревает душу. "
             "Теперь уже мужчина борется за свое несчастье, и горе женщине, оказавшейся в таком "
             "браке.")},
        {AnalysisEntry::Class6,
         QT_TRANSLATE_NOOP("Analysis", "6. СОВМЕСТИМЫ ИНТЕЛЛЕКТУАЛЬНЫЕ И ФИЗИЧЕСКИЕ БИОРИТМЫ "),
         QT_TRANSLATE_NOOP(
             "Analysis",
             "Женщины будьте бдительны! Перед вами предыдущий случай, к которому добавляется "
             "сексуальная удовлетворенность, а ее легко принять за любовь. Мужчина же сделает все "
             "возможное, чтобы добиться такой женщины.")},
        {AnalysisEntry::Class7,
         QT_TRANSLATE_NOOP("Analysis", "7. СОВМЕСТИМЫ ИНТЕЛЛЕКТУАЛЬНЫЕ И ЭМОЦИОНАЛЬНЫЕ БИОРИТМЫ"),
         QT_TRANSLATE_NOOP(
             "Analysis",
             "Платоническая любовь. Все хорошо, кроме секса: партнеров связывают дружба и "
             "сотрудничество на всех уровнях. При такой совместимости стоит выбирать секретаря, а "
             "не жену. В такую ловушку чаще всего попадают пары с небольшим интимным опытом. "
             "Сексуальные отношения у них редки или отсутствуют вовсе, и таким партнерам лучше "
             "отдыхать и спать в разных комнатах.")},
        {AnalysisEntry::Class8,
         QT_TRANSLATE_NOOP("Analysis", " 8. СОВМЕСТИМЫ ТРИ БИОРИТМА (60-80%)"),
         QT_TRANSLATE_NOOP(
             "Analysis",
             "Существует стабильность, теплота, взаимопонимание, хотя всего этого могло бы быть и "
             "больше. Для тех, кто доволен тем, что имеет, это хорошая семья, больше похожая на "
             "дружбу. Максималисты же, ищущие полного единения, своими руками разрушают то, что им "
             "следовало бы беречь.")},
        {AnalysisEntry::Class9,
         QT_TRANSLATE_NOOP("Analysis", " 9. СОВМЕСТИМЫ ТРИ БИОРИТМА (более 80%)"),
         QT_TRANSLATE_NOOP(
             "Analysis",
             "Возможны настоящие чувства и пристойный секс. Люди в таких парах уверены, что в "
             "любви "
             "никто "
             "ничего не смыслит: любить надо, а не рассуждать о чувствах. Их дети вырастают "
             "умными, красивыми, здоровыми и легко идут по жизни.")},
        {AnalysisEntry::IC, "",
         QT_TRANSLATE_NOOP(
             "Analysis",
             "ИНТЕЛЛЕКТУАЛЬНЫЙ ритм условно можно назвать мужским. Совместимые интеллектуальные "
             "ритмы придают партнерам уверенность в себе и стабильность, подталкивают к новым "
             "идеям, "
             "помогают профессиональному росту и саморазвитию.")},
        {AnalysisEntry::IN, "",
         QT_TRANSLATE_NOOP(
             "Analysis",
             "ИНТЕЛЛЕКТУАЛЬНЫЙ ритм условно можно назвать мужским. Несовместимость "
             "интеллектуальных ритмов сказывается прежде всего на самочувствии и поведении "
             "мужчины: постоянный дискомфорт, мрачное настроение, вялость, заниженная самооценка. "
             "Облегчение, да и то на время, приносят алкоголь или другая женщина, поэтому такая "
             "несовместимость — одна из причин пьянства и алкоголизма. Кроме того, она мешает "
             "работе и творческому росту обоих партнеров.")},
        {AnalysisEntry::EC, "",
         QT_TRANSLATE_NOOP(
             "Analysis",
             "ЭМОЦИОНАЛЬНЫЙ ритм считается женским и его совместимость для женщин важнее, чем для "
             "мужчин. Совместимые эмоциональные ритмы — то единственное, чего жаждет "
             "женщина, загадка ее сердца; они нужны ей как воздух, ведь для нее они и означают "
             "любовь. Женщина найдет добрые черты даже в преступнике, если у него тот же "
             "эмоциональный ритм. Точно так же мужчины зависят от совместимости интеллектуальных "
             "ритмов, хотя для них это скорее энергетическая связь, чем чувство.")},
        {AnalysisEntry::EN, "",
         QT_TRANSLATE_NOOP(
             "Analysis",
             "ЭМОЦИОНАЛЬНЫЙ ритм считается женским НЕСОВМЕСТИМЫЕ эмоциональные ритмы "
             "оборачиваются потерей привлекательности, эмоциональной сухостью, раздражительностью, "
             "неуравновешенностью, внутренним дискомфортом и недовольством жизнью. Для женщины "
             "это, "
             "можно сказать, равносильно смерти.")},
        {AnalysisEntry::PN, "",
         QT_TRANSLATE_NOOP(
             "Analysis",
             "ФИЗИЧЕСКИЕ биоритмы отвечают за здоровье и сексуальную жизнь. Несовместимость "
             "физических ритмов означает прежде всего сексуальную неудовлетворенность, которую не "
             "устранят ни техника, ни лекарства: тела партнеров вибрируют по-разному. Близость "
             "становится редкой или прекращается совсем, появляются связи на стороне. При "
             "противофазе ритмов один из партнеров может заболеть, и лечение помогает лишь на "
             "время. Самое простое, что может облегчить положение, — спать в разных постелях.")},
        {AnalysisEntry::PC, "",
         QT_TRANSLATE_NOOP(
             "Analysis",
             "ФИЗИЧЕСКИЕ биоритмы отвечают за здоровье и сексуальную жизнь. Совместимые "
             "физические ритмы позволяют партнерам в полной мере наслаждаться сексом. Если они "
             "ценят в близости не только животный инстинкт, но и человеческое, то могут достичь "
             "неизведанных глубин и космических высот. Порой такая близость действует как "
             "сексотерапия и избавляет от многих слабостей и болезней.")},
        {AnalysisEntry::Z, "",
         QT_TRANSLATE_NOOP(
             "Analysis",
             "Вот так можно характеризировать браки с точки зрения учения о биоритмах. Жизнь, "
             "возможно, сложнее любых теорий и формул, но наше существование не может быть "
             "сложнее законов природы. Не всегда удается добиться того, кого желаешь, но не "
             "связывать "
             "жизнь с несимпатичным человеком — можно. А главное — мы должны передать все лучшее "
             "своим "
             "детям, не полагаясь на одного лишь Бога.")},
    }};
    // A reference to the static table, valid for the rest of the program.
    return table;
}

QString analysisParagraph(AnalysisEntry entry)
{
    // The enum's value is used directly as the index, so the entry must be one of the sixteen
    // declared values to stay inside the table.
    const AnalysisEntryText& text = analysisTexts()[static_cast<std::size_t>(entry)];
    // The lookup uses the same context as the marks in the table, so the catalogue finds each
    // text; with no translation installed, Qt returns the Russian source.
    const QString body = QCoreApplication::translate("Analysis", text.body);
    // Non-class entries return before the heading is touched, so their empty headings are never
    // passed to translate.
    if (!isClassEntry(entry))
        return body;
    // The translated heading comes first, separated from the body by ReportBreak.
    return QCoreApplication::translate("Analysis", text.heading) + ReportBreak + body;
}

// Classes 1 to 7 depend only on which cycles count as compatible; classes 8 and 9 look at the
// values themselves, against the moderate band and the strong threshold of 80.
int analysisClass(const AnalysisValues& values)
{
    const int p = values.physical;
    const int e = values.emotional;
    const int i = values.intellectual;
    const bool pc = isCompatible(p);
    const bool ec = isCompatible(e);
    // The first seven tests are the seven mixes of compatible and not compatible cycles other than
    // all three compatible, so exactly one of them holds whenever any cycle is not compatible;
    // with all three compatible, only the eighth and ninth tests can pick a class.
    const bool ic = isCompatible(i);
    // Inclusive at both ends: 80 counts both as moderate and as strong, while 81 counts only as
    // strong.
    const auto moderate = [](int v) { return v >= CompatibleFrom && v <= StrongFrom; };
    // Tested in order, the last that holds wins: only 80/80/80 meets both 8 and 9.
    const std::array<bool, 9> holds{
        !pc && !ec && !ic,
        pc && !ec && !ic,
        ec && !pc && !ic,
        ec && pc && !ic,
        ic && !pc && !ec,
        ic && pc && !ec,
        ic && ec && !pc,
        moderate(p) && moderate(e) && moderate(i),
        p >= StrongFrom && e >= StrongFrom && i >= StrongFrom,
    };
    // Test k gives class k + 1. Zero stays only when all three cycles are compatible and the
    // values are neither all within CompatibleFrom ... 80 nor all at least 80, e.g. 70, 90, 90 if
    // each of those counts as compatible.
    int chosen = 0;
    // Example: with 85, 90, 95 the ninth test holds and, being last, yields 9 whatever the earlier
    // tests say.
    for (std::size_t k = 0; k < holds.size(); ++k) {
        if (holds[k])
            chosen = static_cast<int>(k) + 1;
    }
    return chosen;
}

std::vector<AnalysisEntry> analysisEntries(const AnalysisValues& values)
{
    std::vector<AnalysisEntry> entries;
    // A result of 0 adds no class paragraph; otherwise cls - 1 maps classes 1 ... 9 onto Class1
    // ... Class9, the enum's first nine values.
    if (const int cls = analysisClass(values); cls > 0)
        entries.push_back(static_cast<AnalysisEntry>(cls - 1));
    // The per-cycle paragraphs follow in a fixed order (intellectual, emotional, physical), each
    // taking its compatible or not-compatible text; the list therefore has five entries with a
    // class and four without, always ending with Z.
    entries.push_back(isCompatible(values.intellectual) ? AnalysisEntry::IC : AnalysisEntry::IN);
    entries.push_back(isCompatible(values.emotional) ? AnalysisEntry::EC : AnalysisEntry::EN);
    entries.push_back(isCompatible(values.physical) ? AnalysisEntry::PC : AnalysisEntry::PN);
    entries.push_back(AnalysisEntry::Z);
    return entries;
}

QString analysisText(const AnalysisValues& values)
{
    // Two ReportBreaks go before every paragraph except a class paragraph, which opens the text;
    // with no class, the text starts with this gap before the intellectual paragraph.
    const QString gap = ReportBreak + ReportBreak;
    QString text;
    // analysisEntries fixes the order, so this loop only adds the spacing.
    for (AnalysisEntry entry : analysisEntries(values)) {
        if (!isClassEntry(entry))
            text += gap;
        text += analysisParagraph(entry);
    }
    return text;
}

QString comparisonReport(const QString& name1, const QString& name2, const AnalysisValues& values)
{
    // Title, break, the line naming both persons, break, then the analysis. The two-argument arg
    // fills %1 and %2 in one pass, so a first name that itself contains %2 is not substituted
    // again.
    return QCoreApplication::translate("Analysis", "    -=  Результат Анализа сравнения  =-") +
           ReportBreak +
           QCoreApplication::translate("Analysis", "Сравниваются биоритмы %1 и %2")
               .arg(name1, name2) +
           ReportBreak + analysisText(values);
}

} // namespace kv
