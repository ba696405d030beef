<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Analysis</name>
    <message>
        <source>1. НЕСОВМЕСТИМЫ ТРИ БИОРИТМА</source>
        <translation>1. ALL THREE BIORHYTHMS INCOMPATIBLE</translation>
    </message>
    <message>
        <source>Семьи практически не существует. Такой брак заключают, польстившись на внешность, ради секса или денег, а то и просто по привычке. Первая иллюзия чувства быстро испаряется, и если нет ни детей, ни общего имущества, семья распадается. В противном случае она превращается в финансовую ячейку, где живут уже не супруги, а сожители: они мучают друг друга и, словно энергетические вампиры, медленно губят собственных детей.</source>
        <translation>There is practically no family here. Such a marriage is made for looks, for sex or money, or simply out of habit. The first illusion of feeling soon evaporates, and if there are no children and no shared property, the family falls apart. Otherwise it turns into a financial unit in which the two live not as husband and wife but as cohabitants: they torment each other and, like energy vampires, slowly destroy their own children.</translation>
    </message>
    <message>
        <source>2. СОВМЕСТИМЫ ФИЗИЧЕСКИЕ БИОРИТМЫ</source>
        <translation>2. PHYSICAL BIORHYTHMS COMPATIBLE</translation>
    </message>
    <message>
        <source>Картина аналогична предыдущей, но здесь есть сильное физическое влечение и сексуальная удовлетворенность, и именно они удерживают вместе многие семьи. Однако человеку хочется еще и тепла, и понимания, а их в таком союзе нет.</source>
        <translation>Much as in the previous case, but here there is strong physical attraction and sexual satisfaction, and these are what hold many families together. Yet one wants warmth and understanding as well, and this union has none.</translation>
    </message>
    <message>
        <source>3. СОВМЕСТИМЫ ЭМОЦИОНАЛЬНЫЕ БИОРИТМЫ</source>
        <translation>3. EMOTIONAL BIORHYTHMS COMPATIBLE</translation>
    </message>
    <message>
        <source>Имеем что-то похожее на любовь, причем главным образом со стороны женщины, и поначалу это чувство кажется ей неповторимым. Но мужчина вскоре трезвеет и остывает, секс его не удовлетворяет, и любовь проходит. Для женщины это настоящая катастрофа: она пойдет на все, чтобы вернуть его, а вернув, постарается над ним господствовать.</source>
        <translation>Here we have something like love, chiefly on the woman&apos;s side, and at first the feeling seems unique to her. But the man soon sobers up and cools, sex does not satisfy him, and love passes. For the woman it is a real catastrophe: she will do anything to win him back, and once she has, she will try to rule over him.</translation>
    </message>
    <message>
        <source>4. СОВМЕСТИМЫ ЭМОЦИОНАЛЬНЫЕ И ФИЗИЧЕСКИЕ БИОРИТМЫ</source>
        <translation>4. EMOTIONAL AND PHYSICAL BIORHYTHMS COMPATIBLE</translation>
    </message>
    <message>
        <source>Ситуация еще более запутанная. От женщины, с которой у вас такая совместимость, лучше держаться подальше. Помимо желания женщины заполучить вас, здесь есть и взаимное влечение, и сексуальная удовлетворенность. Такое сочетание встречается довольно редко, поэтому многие мужчины теряют голову, и их борьба за подобное счастье становится еще ожесточеннее.</source>
        <translation>The situation is more tangled still. A woman with whom you share this compatibility is best given a wide berth. Besides her wish to win you, there is mutual attraction and sexual satisfaction. The combination is rare enough to make many men lose their heads, and their struggle for such happiness grows all the fiercer.</translation>
    </message>
    <message>
        <source> 5. СОВМЕСТИМЫ ИНТЕЛЛЕКТУАЛЬНЫЕ БИОРИТМЫ </source>
        <translation> 5. INTELLECTUAL BIORHYTHMS COMPATIBLE </translation>
    </message>
    <message>
        <source>Наблюдаем третий вариант наоборот. Женщину может привлечь ум мужчины или его хорошо подвешенный язык, но вскоре приходит привычка, и больше ничто не согревает душу. Теперь уже мужчина борется за свое несчастье, и горе женщине, оказавшейся в таком браке.</source>
        <translation>This is the third case in reverse. The woman may be drawn by the man&apos;s mind or his glib tongue, but habit soon sets in and nothing warms the soul any more. Now it is the man who fights for his own misfortune, and woe to the woman caught in such a marriage.</translation>
    </message>
    <message>
        <source>6. СОВМЕСТИМЫ ИНТЕЛЛЕКТУАЛЬНЫЕ И ФИЗИЧЕСКИЕ БИОРИТМЫ </source>
        <translation>6. INTELLECTUAL AND PHYSICAL BIORHYTHMS COMPATIBLE </translation>
    </message>
    <message>
        <source>Женщины будьте бдительны! Перед вами предыдущий случай, к которому добавляется сексуальная удовлетворенность, а ее легко принять за любовь. Мужчина же сделает все возможное, чтобы добиться такой женщины.</source>
        <translation>Women, be on your guard! This is the previous case with sexual satisfaction added, and that is easily mistaken for love. The man, for his part, will do his utmost to win such a woman.</translation>
    </message>
    <message>
        <source>7. СОВМЕСТИМЫ ИНТЕЛЛЕКТУАЛЬНЫЕ И ЭМОЦИОНАЛЬНЫЕ БИОРИТМЫ</source>
        <translation>7. INTELLECTUAL AND EMOTIONAL BIORHYTHMS COMPATIBLE</translation>
    </message>
    <message>
        <source>Платоническая любовь. Все хорошо, кроме секса: партнеров связывают дружба и сотрудничество на всех уровнях. При такой совместимости стоит выбирать секретаря, а не жену. В такую ловушку чаще всего попадают пары с небольшим интимным опытом. Сексуальные отношения у них редки или отсутствуют вовсе, и таким партнерам лучше отдыхать и спать в разных комнатах.</source>
        <translation>Platonic love. Everything is fine except sex: the partners are bound by friendship and cooperation at every level. With this compatibility, choose a secretary, not a wife. Couples with little intimate experience fall into this trap most often. Their sexual relations are rare or absent altogether, and such partners had better rest and sleep in separate rooms.</translation>
    </message>
    <message>
        <source> 8. СОВМЕСТИМЫ ТРИ БИОРИТМА (60-80%)</source>
        <translation> 8. THREE BIORHYTHMS COMPATIBLE (60–80%)</translation>
    </message>
    <message>
        <source>Существует стабильность, теплота, взаимопонимание, хотя всего этого могло бы быть и больше. Для тех, кто доволен тем, что имеет, это хорошая семья, больше похожая на дружбу. Максималисты же, ищущие полного единения, своими руками разрушают то, что им следовало бы беречь.</source>
        <translation>There is stability, warmth and understanding, though there could be more of all three. For those content with what they have, this is a good family, more like a friendship. Maximalists, however, who seek complete union, destroy with their own hands what they ought to cherish.</translation>
    </message>
    <message>
        <source> 9. СОВМЕСТИМЫ ТРИ БИОРИТМА (более 80%)</source>
        <translation> 9. THREE BIORHYTHMS COMPATIBLE (over 80%)</translation>
    </message>
    <message>
        <source>Возможны настоящие чувства и пристойный секс. Люди в таких парах уверены, что в любви никто ничего не смыслит: любить надо, а не рассуждать о чувствах. Их дети вырастают умными, красивыми, здоровыми и легко идут по жизни.</source>
        <translation>Real feelings and decent sex are possible. People in such couples are sure that nobody understands anything about love: love is for living, not for talking about. Their children grow up clever, beautiful and healthy and go through life with ease.</translation>
    </message>
    <message>
        <source>ИНТЕЛЛЕКТУАЛЬНЫЙ ритм условно можно назвать мужским. Совместимые интеллектуальные ритмы придают партнерам уверенность в себе и стабильность, подталкивают к новым идеям, помогают профессиональному росту и саморазвитию.</source>
        <translation>The INTELLECTUAL rhythm may loosely be called the male one. Compatible intellectual rhythms give the partners self-assurance and stability, spur them to new ideas and help their professional growth and self-development.</translation>
    </message>
    <message>
        <source>ИНТЕЛЛЕКТУАЛЬНЫЙ ритм условно можно назвать мужским. Несовместимость интеллектуальных ритмов сказывается прежде всего на самочувствии и поведении мужчины: постоянный дискомфорт, мрачное настроение, вялость, заниженная самооценка. Облегчение, да и то на время, приносят алкоголь или другая женщина, поэтому такая несовместимость — одна из причин пьянства и алкоголизма. Кроме того, она мешает работе и творческому росту обоих партнеров.</source>
        <translation>The INTELLECTUAL rhythm may loosely be called the male one. Incompatible intellectual rhythms tell above all on the man&apos;s well-being and behaviour: constant discomfort, a gloomy mood, sluggishness, low self-esteem. Relief, and only for a while, comes from alcohol or another woman, which makes this incompatibility one of the causes of heavy drinking and alcoholism. It also hinders the work and creative growth of both partners.</translation>
    </message>
    <message>
        <source>ЭМОЦИОНАЛЬНЫЙ ритм считается женским и его совместимость для женщин важнее, чем для мужчин. Совместимые эмоциональные ритмы — то единственное, чего жаждет женщина, загадка ее сердца; они нужны ей как воздух, ведь для нее они и означают любовь. Женщина найдет добрые черты даже в преступнике, если у него тот же эмоциональный ритм. Точно так же мужчины зависят от совместимости интеллектуальных ритмов, хотя для них это скорее энергетическая связь, чем чувство.</source>
        <translation>The EMOTIONAL rhythm is held to be the female one, and its compatibility matters more to women than to men. Compatible emotional rhythms are the one thing a woman craves, the riddle of her heart; she needs them like air, for to her they mean love. A woman will find good traits even in a criminal if he shares her emotional rhythm. Men depend on compatible intellectual rhythms in just the same way, though for them it is more a bond of energy than a feeling.</translation>
    </message>
    <message>
        <source>ЭМОЦИОНАЛЬНЫЙ ритм считается женским НЕСОВМЕСТИМЫЕ эмоциональные ритмы оборачиваются потерей привлекательности, эмоциональной сухостью, раздражительностью, неуравновешенностью, внутренним дискомфортом и недовольством жизнью. Для женщины это, можно сказать, равносильно смерти.</source>
        <translation>The EMOTIONAL rhythm is held to be the female one. INCOMPATIBLE emotional rhythms bring lost attractiveness, emotional dryness, irritability, imbalance, inner discomfort and discontent with life. For a woman this is, one might say, as good as death.</translation>
    </message>
    <message>
        <source>ФИЗИЧЕСКИЕ биоритмы отвечают за здоровье и сексуальную жизнь. Несовместимость физических ритмов означает прежде всего сексуальную неудовлетворенность, которую не устранят ни техника, ни лекарства: тела партнеров вибрируют по-разному. Близость становится редкой или прекращается совсем, появляются связи на стороне. При противофазе ритмов один из партнеров может заболеть, и лечение помогает лишь на время. Самое простое, что может облегчить положение, — спать в разных постелях.</source>
        <translation>The PHYSICAL biorhythms govern health and sex life. Incompatible physical rhythms mean above all a sexual dissatisfaction that neither technique nor medicine can remedy: the partners&apos; bodies vibrate differently. Intimacy becomes rare or stops altogether, and affairs begin. When the rhythms are in antiphase, one partner may fall ill, and treatment helps only for a time. The simplest relief is to sleep in separate beds.</translation>
    </message>
    <message>
        <source>ФИЗИЧЕСКИЕ биоритмы отвечают за здоровье и сексуальную жизнь. Совместимые физические ритмы позволяют партнерам в полной мере наслаждаться сексом. Если они ценят в близости не только животный инстинкт, но и человеческое, то могут достичь неизведанных глубин и космических высот. Порой такая близость действует как сексотерапия и избавляет от многих слабостей и болезней.</source>
        <translation>The PHYSICAL biorhythms govern health and sex life. Compatible physical rhythms let the partners enjoy sex to the full. If they value in intimacy not only animal instinct but what is human too, they can reach unexplored depths and cosmic heights. At times such intimacy works as sex therapy and cures many weaknesses and illnesses.</translation>
    </message>
    <message>
        <source>Вот так можно характеризировать браки с точки зрения учения о биоритмах. Жизнь, возможно, сложнее любых теорий и формул, но наше существование не может быть сложнее законов природы. Не всегда удается добиться того, кого желаешь, но не связывать жизнь с несимпатичным человеком — можно. А главное — мы должны передать все лучшее своим детям, не полагаясь на одного лишь Бога.</source>
        <translation>This is how marriages can be characterised from the standpoint of biorhythm theory. Life may be more complex than any theory or formula, but our existence cannot be more complex than the laws of nature. You cannot always win the one you desire, but you can avoid tying your life to someone you do not like. Above all, we must pass on the best to our children rather than rely on God alone.</translation>
    </message>
    <message>
        <source>    -=  Результат Анализа сравнения  =-</source>
        <translation>    -=  Comparison result  =-</translation>
    </message>
    <message>
        <source>Сравниваются биоритмы %1 и %2</source>
        <translation>Comparing the biorhythms of %1 and %2</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Адрес «%1» без шифрования: нужен https (http — только для этого компьютера)</source>
        <translation>The address &quot;%1&quot; is not encrypted: https is needed (http only for this computer)</translation>
    </message>
    <message>
        <source>Нет связи с сервером «%1»</source>
        <translation>No connection to the server &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Сертификату сервера «%1» нет доверия</source>
        <translation>The certificate of the server &quot;%1&quot; is not trusted</translation>
    </message>
    <message>
        <source>Сервер «%1» не принял имя пользователя или пароль</source>
        <translation>The server &quot;%1&quot; did not accept the user name or password</translation>
    </message>
    <message>
        <source>Сервер «%1» не разрешает этой учётной записи запись в календарь</source>
        <translation>The server &quot;%1&quot; does not let this account write to the calendar</translation>
    </message>
    <message>
        <source>По адресу «%1» нет календаря</source>
        <translation>There is no calendar at &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Сервер «%1» отсылает на другой сервер</source>
        <translation>The server &quot;%1&quot; redirects to another server</translation>
    </message>
    <message>
        <source>Событие по адресу «%1» изменилось на сервере; опубликуйте ещё раз</source>
        <translation>The event at &quot;%1&quot; changed on the server; publish again</translation>
    </message>
    <message>
        <source>Сервер «%1» ответил ошибкой</source>
        <translation>The server &quot;%1&quot; answered with an error</translation>
    </message>
    <message>
        <source>Добавлено: %1, изменено: %2, удалено: %3, без изменений: %4</source>
        <translation>Added: %1, changed: %2, deleted: %3, unchanged: %4</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>не удаётся прочитать файл настроек «%1»</source>
        <translation>cannot read the settings file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>список личностей пуст</source>
        <translation>the list of people is empty</translation>
    </message>
    <message>
        <source>нет личности «%1»: укажите имя, как оно записано, или номер от 1 до %2</source>
        <translation>no person &quot;%1&quot;: give the name as it is written or a number from 1 to %2</translation>
    </message>
    <message>
        <source>Особые дни: %1 (%2), %3 — %4
</source>
        <translation>Special days: %1 (%2), %3 – %4
</translation>
    </message>
    <message>
        <source>Особых дней нет.
</source>
        <translation>No special days.
</translation>
    </message>
    <message>
        <source>%1 в этой сборке программы ещё не работает</source>
        <translation>%1 does not work in this build of the program yet</translation>
    </message>
    <message>
        <source>не удалось записать файл «%1»: %2</source>
        <translation>could not write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Справка: kvental --help
</source>
        <translation>Try &apos;kvental --help&apos; for more information.
</translation>
    </message>
    <message>
        <source>не задана команда</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>%1 действует только вместе с командой (например, --forecast); окну программы можно указать лишь --settings, --person, --date и --lang</source>
        <translation>%1 works only together with a command (such as --forecast); the program window takes only --settings, --person, --date and --lang</translation>
    </message>
    <message>
        <source>не удалось записать PDF-файл «%1»: %2</source>
        <translation>could not write the PDF file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>печать не удалась</source>
        <translation>printing failed</translation>
    </message>
    <message>
        <source>ФАЙЛ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>КТО</source>
        <translation>PERSON</translation>
    </message>
    <message>
        <source>ДАТА</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>неизвестный параметр %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>у параметра %1 нет значения</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>параметр %1 не принимает значения</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>нет такой даты: «%1» (--%2 ГГГГ-ММ-ДД)</source>
        <translation>no such date: &quot;%1&quot; (--%2 YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>начало периода (--from) позже его конца (--to)</source>
        <translation>the start of the period (--from) is after its end (--to)</translation>
    </message>
    <message>
        <source>--standard и --precise исключают друг друга</source>
        <translation>--standard and --precise cannot be used together</translation>
    </message>
    <message>
        <source>неизвестный формат «%1»: возможны text, csv и ics</source>
        <translation>unknown format &quot;%1&quot;: the formats are text, csv and ics</translation>
    </message>
    <message>
        <source>у параметра --compare пустое значение</source>
        <translation>option --compare has an empty value</translation>
    </message>
    <message>
        <source>--from и --to задают период только для --special-days</source>
        <translation>--from and --to set a period for --special-days only</translation>
    </message>
    <message>
        <source>--only выбирает виды только для --special-days и --notify</source>
        <translation>--only chooses kinds for --special-days and --notify only</translation>
    </message>
    <message>
        <source>у %1 один формат вывода; --format не нужен</source>
        <translation>%1 has a single output format; --format is not needed</translation>
    </message>
    <message>
        <source>%1 не пишет в формате %2</source>
        <translation>%1 cannot write %2 output</translation>
    </message>
    <message>
        <source>--notify ничего не выводит; -o не нужен</source>
        <translation>--notify prints nothing; -o is not needed</translation>
    </message>
    <message>
        <source>%1 сам задаёт свой файл; -o не нужен</source>
        <translation>%1 names its own file; -o is not needed</translation>
    </message>
    <message>
        <source>у параметра -o пустое имя файла</source>
        <translation>option -o has an empty file name</translation>
    </message>
    <message>
        <source>у параметра %1 пустое имя файла</source>
        <translation>option %1 has an empty file name</translation>
    </message>
    <message>
        <source>показать версию программы и выйти</source>
        <translation>show the version of the program and exit</translation>
    </message>
    <message>
        <source>читать настройки из ФАЙЛА вместо MY11.INI в папке настроек</source>
        <translation>read the settings from FILE instead of MY11.INI in the configuration folder</translation>
    </message>
    <message>
        <source>личность: имя, как оно записано, или номер от 1 до числа личностей (по умолчанию та, что выбрана в окне программы)</source>
        <translation>the person: the name as it is written, or a number from 1 to the number of people (default: the one selected in the program window)</translation>
    </message>
    <message>
        <source>ГГГГ-ММ-ДД</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>текущая дата (по умолчанию сегодня)</source>
        <translation>the current date (default: today)</translation>
    </message>
    <message>
        <source>стандартный алгоритм (по умолчанию тот, что выбран в окне программы)</source>
        <translation>the standard algorithm (default: the one selected in the program window)</translation>
    </message>
    <message>
        <source>более точный алгоритм</source>
        <translation>the more precise algorithm</translation>
    </message>
    <message>
        <source>вывести прогноз на текущую дату</source>
        <translation>print the forecast for the current date</translation>
    </message>
    <message>
        <source>сравнить биоритмы личности из --person с личностью КТО</source>
        <translation>compare the biorhythms of the --person with those of PERSON</translation>
    </message>
    <message>
        <source>перечислить особые дни личности из --person</source>
        <translation>list the special days of the --person</translation>
    </message>
    <message>
        <source>ВИДЫ</source>
        <translation>KINDS</translation>
    </message>
    <message>
        <source>начало периода для --special-days (по умолчанию сегодня)</source>
        <translation>the start of the period for --special-days (default: today)</translation>
    </message>
    <message>
        <source>конец периода для --special-days (по умолчанию через три месяца)</source>
        <translation>the end of the period for --special-days (default: three months later)</translation>
    </message>
    <message>
        <source>показать биоритмы всех личностей на текущую дату</source>
        <translation>show the biorhythms of all people on the current date</translation>
    </message>
    <message>
        <source>формат вывода там, где их несколько (по умолчанию text)</source>
        <translation>the output format where there is a choice (default: text)</translation>
    </message>
    <message>
        <source>записать страницу месяца текущей даты в PDF-файл</source>
        <translation>write the month page of the current date to a PDF file</translation>
    </message>
    <message>
        <source>записать список личностей в CSV-файл</source>
        <translation>write the list of people to a CSV file</translation>
    </message>
    <message>
        <source>писать в ФАЙЛ вместо стандартного вывода</source>
        <translation>write to FILE instead of standard output</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>у параметра --settings пустое имя файла</source>
        <translation>option --settings has an empty file name</translation>
    </message>
    <message>
        <source>у параметра --person пустое значение</source>
        <translation>option --person has an empty value</translation>
    </message>
    <message>
        <source>Использование: kvental [параметры]
Квенталь рассчитывает биоритмы. Без параметров открывает окно программы; с командой выводит её результат без окна.

Параметры:
</source>
        <translation>Usage: kvental [options]
Kvental calculates biorhythms. Without options it opens the program window; with a command it prints the result without a window.

Options:
</translation>
    </message>
    <message>
        <source>
Коды завершения: 0 — готово, 1 — запрос невыполним (нет такой личности, файл не читается или не пишется), 2 — ошибка в командной строке.
</source>
        <translation>
Exit status: 0 if done, 1 if the request cannot be met (no such person, a file cannot be read or written), 2 if the command line is wrong.
</translation>
    </message>
    <message>
        <source>kvental: нет личности «%1»; показана выбранная
</source>
        <translation>kvental: no person &quot;%1&quot;; showing the selected one
</translation>
    </message>
    <message>
        <source>добавить людей из файла vCard или CSV в список личностей</source>
        <translation>add people from a vCard or CSV file to the list of people</translation>
    </message>
    <message>
        <source>можно задать только одну команду, а задано несколько: %1</source>
        <translation>give only one command, not several: %1</translation>
    </message>
    <message>
        <source>у параметра --lang может быть только значение ru или en</source>
        <translation>option --lang takes ru or en</translation>
    </message>
    <message>
        <source>показать краткую справку и выйти</source>
        <translation>show this help and exit</translation>
    </message>
    <message>
        <source>только особые дни этих видов, через запятую: critical, double, triple, max, min, intuitive (по умолчанию все); для --notify ещё max3 и min3&#xa0;— три максимума и три минимума (по умолчанию виды, выбранные в окне «Напоминания», иначе double, triple, max3, min3)</source>
        <translation>only special days of these kinds, separated by commas: critical, double, triple, max, min, intuitive (default: all); for --notify also max3 and min3, three highs and three lows (default: the kinds chosen in the Reminders window, else double, triple, max3, min3)</translation>
    </message>
    <message>
        <source>показать уведомление рабочего стола о личностях, у которых текущая дата&#xa0;— особый день</source>
        <translation>show a desktop notification about the people for whom the current date is a special day</translation>
    </message>
    <message>
        <source>язык программы для этого запуска (по умолчанию тот, что выбран в окне программы)</source>
        <translation>the language of the program for this run (default: the one chosen in the program window)</translation>
    </message>
    <message>
        <source>«%1» — это файл настроек; запишите результат в другой файл</source>
        <translation>“%1” is the settings file; write the result to another file</translation>
    </message>
    <message>
        <source>--%1 нужен только для --publish</source>
        <translation>--%1 is only for --publish</translation>
    </message>
    <message>
        <source>у параметра --calendar пустое значение</source>
        <translation>option --calendar has an empty value</translation>
    </message>
    <message>
        <source>у параметра --user пустое значение</source>
        <translation>option --user has an empty value</translation>
    </message>
    <message>
        <source>--only не сочетается с --publish и --notify вместе</source>
        <translation>--only does not go with --publish and --notify together</translation>
    </message>
    <message>
        <source>--publish пишет в календарь на сервере; -o не нужен</source>
        <translation>--publish writes to the calendar on the server; -o is not needed</translation>
    </message>
    <message>
        <source>опубликовать особые дни в календаре на сервере CalDAV, как задано в окне «Календарь» (--only — виды, как для --notify); с --notify ещё и показать уведомление</source>
        <translation>publish the special days to a calendar on a CalDAV server, as set in the Calendar window (--only: the kinds, as for --notify); with --notify also show the notification</translation>
    </message>
    <message>
        <source>АДРЕС</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>адрес календаря для --publish (по умолчанию выбранный в окне «Календарь»)</source>
        <translation>the calendar&apos;s address for --publish (default: the one chosen in the Calendar window)</translation>
    </message>
    <message>
        <source>ИМЯ</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>имя пользователя на сервере календаря для --publish</source>
        <translation>the user name on the calendar server for --publish</translation>
    </message>
    <message>
        <source>прочитать пароль для --publish из первой строки стандартного ввода (по умолчанию пароль берётся из связки ключей)</source>
        <translation>read the password for --publish from the first line of standard input (default: the password is taken from the keyring)</translation>
    </message>
    <message>
        <source>Календарь не задан: выберите его в окне «Календарь» или укажите --calendar</source>
        <translation>No calendar is set: choose one in the Calendar window or give --calendar</translation>
    </message>
    <message>
        <source>Связка ключей недоступна (%1); передайте пароль через --password-stdin</source>
        <translation>The keyring is not available (%1); pass the password with --password-stdin</translation>
    </message>
    <message>
        <source>В связке ключей нет пароля пользователя %1; сохраните его в окне «Календарь» или передайте через --password-stdin</source>
        <translation>The keyring holds no password of the user %1; save it in the Calendar window or pass it with --password-stdin</translation>
    </message>
    <message>
        <source>. Отпечаток SHA-256 его сертификата: %1; доверие ему можно выразить в окне «Календарь»</source>
        <translation>. The SHA-256 fingerprint of its certificate: %1; it can be trusted in the Calendar window</translation>
    </message>
</context>
<context>
    <name>Compatibility</name>
    <message>
        <source>Совместимость физического биоритма </source>
        <translation>Physical compatibility </translation>
    </message>
    <message>
        <source>Эмоциональная Совместимость </source>
        <translation>Emotional compatibility </translation>
    </message>
    <message>
        <source>Интеллектуальная Совместимость </source>
        <translation>Intellectual compatibility </translation>
    </message>
    <message>
        <source>Совместимость интуитивного цикла </source>
        <translation>Intuitive compatibility </translation>
    </message>
    <message>
        <source>%1разница в возрасте  0 Дней  </source>
        <translation>%1 and %2 are the same age</translation>
    </message>
    <message numerus="yes">
        <source>%1 Моложе %2  на %n  Дней  </source>
        <translation>
            <numerusform>%1 is %n day younger than %2</numerusform>
            <numerusform>%1 is %n days younger than %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Старше %2  на %n  Дней  </source>
        <translation>
            <numerusform>%1 is %n day older than %2</numerusform>
            <numerusform>%1 is %n days older than %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>команда Квенталь</source>
        <translation>the Kvental team</translation>
    </message>
    <message>
        <source>                  %1, %2
 Программист: %3
              КВЕНТАЛЬ  %4</source>
        <translation>               %1, %2
 Programmer: %3
            KVENTAL  %4</translation>
    </message>
    <message>
        <source>КВЕНТАЛЬ %1 · программист: %2, %3 · провайдер: %4 · e-mail: %5</source>
        <translation>KVENTAL %1 · programmer: %2, %3 · provider: %4 · e-mail: %5</translation>
    </message>
    <message>
        <source>г.&#xa0;Энск</source>
        <translation>Ensk</translation>
    </message>
</context>
<context>
    <name>Cycle</name>
    <message>
        <source>Физический</source>
        <translation>Physical</translation>
    </message>
    <message>
        <source>Эмоциональный</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Интелектуальный</source>
        <translation>Intellectual</translation>
    </message>
    <message>
        <source>Интуитивный</source>
        <translation>Intuitive</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>В файле нет ни одной строки с данными.</source>
        <translation>The file has no lines with data.</translation>
    </message>
    <message>
        <source>Файл не похож ни на vCard, ни на таблицу со столбцами «Имя» и «Дата рождения».</source>
        <translation>The file is neither a vCard nor a table with the columns “Name” and “Birth date”.</translation>
    </message>
    <message>
        <source>Не удалось записать файл: %1</source>
        <translation>Could not write the file: %1</translation>
    </message>
    <message>
        <source>Импорт личностей</source>
        <translation>Import people</translation>
    </message>
    <message>
        <source>Адресные книги и таблицы (*.vcf *.vcard *.csv *.txt)</source>
        <translation>Address books and tables (*.vcf *.vcard *.csv *.txt)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Экспорт личностей</source>
        <translation>Export people</translation>
    </message>
    <message>
        <source>Личности.csv</source>
        <translation>People.csv</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Дата рождения</source>
        <translation>Birth date</translation>
    </message>
    <message>
        <source>Текст файла не читается: в нём ошибка кодировки UTF-8.</source>
        <translation>The file cannot be read: its UTF-8 encoding is broken.</translation>
    </message>
    <message>
        <source>Файл пуст.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Это не vCard и не таблица CSV: в файле двоичные данные.</source>
        <translation>This is neither a vCard nor a CSV table: the file contains binary data.</translation>
    </message>
    <message>
        <source>Это не файл: %1</source>
        <translation>Not a file: %1</translation>
    </message>
    <message>
        <source>Не удалось открыть файл: %1</source>
        <translation>Could not open the file: %1</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл: %1</source>
        <translation>Could not read the file: %1</translation>
    </message>
    <message>
        <source>Ничего не добавлено.</source>
        <translation>Nothing was added.</translation>
    </message>
    <message>
        <source>без даты рождения</source>
        <translation>no birth date</translation>
    </message>
    <message>
        <source>без года рождения</source>
        <translation>no year of birth</translation>
    </message>
    <message>
        <source>несуществующая дата</source>
        <translation>a date that does not exist</translation>
    </message>
    <message>
        <source>дата не читается</source>
        <translation>unreadable date</translation>
    </message>
    <message>
        <source>уже в списке</source>
        <translation>already in the list</translation>
    </message>
    <message>
        <source>не удалось прочитать</source>
        <translation>unreadable</translation>
    </message>
    <message>
        <source>строка</source>
        <translation>line</translation>
    </message>
    <message>
        <source>строки</source>
        <translation>lines</translation>
    </message>
    <message>
        <source>По датам файла не понять, что в них раньше, день или месяц: прочитано, как в региональных настройках.</source>
        <translation>The file's dates do not tell whether the day or the month comes first: read as the regional settings order them.</translation>
    </message>
    <message>
        <source>Файл настроек не читается: %1</source>
        <translation>The settings file cannot be read: %1</translation>
    </message>
    <message>
        <source>Со всеми новыми личностями файл настроек стал бы слишком большим.</source>
        <translation>With all these people added, the settings file would grow too large.</translation>
    </message>
    <message>
        <source>текст не читается в кодировке %1</source>
        <translation>the text cannot be read as %1</translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8</source>
        <translation>the text is not in UTF-8</translation>
    </message>
    <message>
        <source>Файл слишком велик для списка личностей (больше %1&#xa0;МБ): %2</source>
        <translation>The file is too large for a list of people (over %1&#xa0;MB): %2</translation>
    </message>
    <message>
        <source>Файл «%1» не найден.</source>
        <translation>The file “%1” was not found.</translation>
    </message>
    <message>
        <source>Добавлено: %1. Пропущено: %2.</source>
        <translation>Added: %1. Skipped: %2.</translation>
    </message>
    <message>
        <source>Карточка в строке %1 повреждена: %2 в поле %3.</source>
        <translation>The card on line %1 is damaged: %2 in field %3.</translation>
    </message>
    <message>
        <source>ошибка в кодировке quoted-printable</source>
        <translation>an error in the quoted-printable encoding</translation>
    </message>
    <message>
        <source>ошибка в кодировке base64</source>
        <translation>an error in the base64 encoding</translation>
    </message>
    <message>
        <source>Не удалось записать файл: %1
%2</source>
        <translation>Could not write the file: %1
%2</translation>
    </message>
    <message>
        <source>Имён сокращено до 20 знаков: %1</source>
        <translation>Names shortened to 20 characters: %1</translation>
    </message>
</context>
<context>
    <name>Face</name>
    <message>
        <source>смех</source>
        <translation>laughter</translation>
    </message>
    <message>
        <source>улыбка</source>
        <translation>smile</translation>
    </message>
    <message>
        <source>спокойствие</source>
        <translation>calm</translation>
    </message>
    <message>
        <source>грусть</source>
        <translation>sadness</translation>
    </message>
    <message>
        <source>гнев</source>
        <translation>anger</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>Человек находится в отличной форме. Сейчас время действовать, а не ждать: отдых и безделье были бы самой большой ошибкой. Беритесь за новые дела, расширяйте сферу своего влияния, заводите знакомства — все начатое в эти дни имеет хорошие шансы на успех. Это самое продуктивное время, и упускать его жаль.</source>
        <translation>You are in excellent shape. This is a time to act, not to wait: rest and idleness would be the biggest mistake now. Take on new work, widen your sphere of influence, make new acquaintances — whatever you begin these days has every chance of success. This is your most productive time, and it would be a pity to let it slip.</translation>
    </message>
    <message>
        <source>Хороший период для переговоров по телефону, работы с документами и любых дел, которые требуют ума, но не физических усилий. Вечер лучше провести в кино или театре, в кругу друзей или с любимым человеком. А вот от секса многого ждать не стоит: желанного удовольствия он сегодня, скорее всего, не принесет.</source>
        <translation>A good time for business calls, paperwork and anything else that calls for a clear head rather than physical effort. Spend the evening at the cinema or the theatre, with friends or with the one you love. Don’t expect much from sex, though: today it will most likely not bring the pleasure you hope for.</translation>
    </message>
    <message>
        <source>Лучше всего проанализировать состояние дел, заглянуть в прошлое и спокойно подвести итоги сделанного. Новые идеи сейчас будет трудно воплотить в жизнь, поэтому их разумнее отложить до лучших времен. Подойдут кроссворды, шахматы или покер, но только в компании сдержанных, порядочных людей.</source>
        <translation>The best thing to do now is to take stock: look back and calmly sum up what has been done. New ideas will be hard to put into practice at the moment, so it is wiser to save them for better times. Crosswords, chess or poker will do, but only in the company of calm, decent people.</translation>
    </message>
    <message>
        <source>Еще рано начинать серьезную работу. Эмоциональных сил может не хватить, но искать их в алкоголе не стоит. Зато сегодня хорошо удаются привычные дела, требующие планирования и физических усилий. А еще уделите побольше внимания жене.</source>
        <translation>It is still too early to start serious work. Your emotional strength may fall short, but don&apos;t look for it in alcohol. Familiar tasks that need planning and physical effort, on the other hand, go well today. And give your wife a little more attention.</translation>
    </message>
    <message>
        <source>Хочется что-то сделать, но трудно сориентироваться и понять, с чего начать. Если все необходимое заранее подготовлено, самое время навести порядок в квартире или заняться ремонтом. Поддержите мужа: сейчас ему особенно нужна ваша помощь. Важных решений в этот день лучше не принимать.</source>
        <translation>You want to get something done but find it hard to get your bearings and decide where to begin. If everything you need is ready, this is the moment to tidy the flat or get on with repairs. Support your husband: he needs your help especially now. Better not to make important decisions today.</translation>
    </message>
    <message>
        <source>Душа стремится к прекрасному, ищет самореализации, но ни разум, ни тело помочь ей сейчас не в силах. Утолить эту жажду помогут музыка, хорошая книга, выставка, концерт или приятная компания.</source>
        <translation>The soul longs for beauty and seeks to express itself, but neither mind nor body can help it just now. Music, a good book, an exhibition, a concert or pleasant company will quench that thirst.</translation>
    </message>
    <message>
        <source>Тело требует активных действий. Сыграйте в футбол или теннис, отправьтесь в поход, поработайте в саду. После нагрузки хорошо сходить в сауну или на массаж, а вечер посвятить любви. В общении с людьми сегодня будьте осторожны: необдуманное слово легко может привести к ссоре.</source>
        <translation>The body calls for action. Play football or tennis, go hiking, work in the garden. After the exertion a sauna or a massage will do you good, and the evening belongs to love. Be careful with people today: a thoughtless word can easily lead to a quarrel.</translation>
    </message>
    <message>
        <source>&quot;Если у вас все валится из рук, значит, пора отдохнуть&quot;, — говорят в народе. Сегодня как раз такой день — время перевести дух. Займитесь легкой работой, встретьтесь со старыми друзьями, прогуляйтесь, посмотрите телевизор. Избегайте стрессов и конфликтов.</source>
        <translation>“When everything slips through your fingers, it’s time for a rest,” as the saying goes. Today is just such a day — a time to catch your breath. Do some light work, meet old friends, take a walk, watch television. Avoid stress and conflict.</translation>
    </message>
    <message>
        <source>Положительный период эмоционального цикла, как правило, проявляется в хорошем настроении, бодрости, оптимизме и общительности. В первой половине эмоционального цикла человек жизнерадостен, напорист, порой даже агрессивен, смотрит в будущее с надеждой и нередко переоценивает свои возможности.</source>
        <translation>The positive half of the emotional cycle usually shows itself in good spirits, vigour, optimism and sociability. In the first half of the emotional cycle you are cheerful, assertive, at times even aggressive, look to the future with hope and often overrate what you can do.</translation>
    </message>
    <message>
        <source>отрицательный период эмоционального цикла сопровождается плохим настроением и пессимизмом. Человек раздражителен, легко возбудим, недооценивает свои возможности и склонен все критиковать.</source>
        <translation>The negative half of the emotional cycle brings low spirits and pessimism. You are irritable and easily excited, underrate what you can do and tend to criticise everything.</translation>
    </message>
    <message>
        <source>положительный период Физического цикла представляют собой лучшее время для интенсивных занятий спортом и любой физической работы. В первой половине физического цикла человек энергичен, вынослив и способен показать свои лучшие результаты.</source>
        <translation>The positive half of the physical cycle is the best time for hard training and any kind of physical work. In the first half of the physical cycle you are energetic and full of stamina and can achieve your best results.</translation>
    </message>
    <message>
        <source>в течении отрицательного периода физического цикла снижаются тонус и выносливость, человек быстрее устает. Во второй половине цикла на смену энергии приходит лень, и за тяжелую работу браться не хочется.</source>
        <translation>During the negative half of the physical cycle muscle tone and stamina decline and you tire more quickly. In the second half of the cycle energy gives way to laziness, and heavy work holds little appeal.</translation>
    </message>
    <message>
        <source>Для интеллектуального цикла характерна интенсивность работы головного мозга. В его положительный период легче даются учеба, математика и любая интеллектуальная работа. Первая половина интеллектуального цикла приносит творческую активность, удачу и успех.</source>
        <translation>The intellectual cycle governs how intensely the brain works. In its positive half, study, mathematics and any intellectual work come more easily. The first half of the intellectual cycle brings creativity, luck and success.</translation>
    </message>
    <message>
        <source>во второй половине интеллектуального цикла происходит спад творческой активности. Новые идеи приходят реже, думать труднее, поэтому лучше заниматься тем, что уже хорошо знакомо.</source>
        <translation>In the second half of the intellectual cycle creativity declines. New ideas come more rarely and thinking is harder, so it is best to stick to what you already know well.</translation>
    </message>
    <message>
        <source>это Критические дни дни. Способности человека в такие дни непредсказуемы: они бывают либо исключительно хорошими, либо очень плохими. Во всех трех ритмах критическим, или опасным, считается день перехода из положительной половины цикла в отрицательную и обратно.</source>
        <translation>This is a critical day. On such days your abilities are unpredictable: they are either exceptionally good or very poor. In all three rhythms the critical, or dangerous, day is the one on which the cycle passes from its positive half into its negative half or back.</translation>
    </message>
    <message>
        <source>Считается, что именно в такой переходный день физического ритма чаще всего происходят несчастные случаи. Будьте внимательны за рулем, на работе и во время занятий спортом.</source>
        <translation>Accidents are thought to happen most often on just such a turning day of the physical rhythm. Take care at the wheel, at work and during sport.</translation>
    </message>
    <message>
        <source>Считается, что именно в такой переходный день эмоционального ритма чаще всего случаются нервные срывы. Кроме того, в критический день эмоционального ритма человек, как правило, спит меньше.</source>
        <translation>Nervous breakdowns are thought to happen most often on just such a turning day of the emotional rhythm. What’s more, on a critical day of the emotional rhythm people usually sleep less.</translation>
    </message>
    <message>
        <source>Считается, что именно в такой переходный день интеллектуального ритма принимается больше всего ошибочных решений, а умственная работа дается хуже. Важные решения лучше отложить.</source>
        <translation>More wrong decisions are thought to be made on just such a turning day of the intellectual rhythm than on any other day, and mental work goes less well. Important decisions are better put off.</translation>
    </message>
    <message>
        <source>это ОЧЕНЬ ОЧЕНЬ ПЛОХОЙ ДЕНЬ. Совпали критические дни всех трех ритмов: физического, эмоционального и интеллектуального. Будьте очень осторожны, по возможности не садитесь за руль и отложите самые ответственные дела. Совпадение критических дней — самое опасное сочетание: при изучении 1000 несчастных случаев, 300 из которых стоили людям жизни, выяснилось, что 60% этих происшествий пришлось на критические дни пострадавших, а гибель в такие дни наступала в 11 раз чаще.</source>
        <translation>THIS IS A VERY, VERY BAD DAY. The critical days of all three rhythms — physical, emotional and intellectual — fall together. Be very careful, stay away from the wheel if you can and put off your most important business. Coinciding critical days are the most dangerous combination of all: a study of 1,000 accidents, 300 of which cost lives, found that 60% of them happened on the victims&apos; critical days, and that people died eleven times as often on such days.</translation>
    </message>
    <message>
        <source>ЭТО ПЛОХОЙ ДЕНЬ. Очень опасным считается совпадение критических дней двух ритмов, и сегодня именно так. В течение года так бывает до шести раз. И это не случайно: исследователи, разобрав 1000 несчастных случаев, из которых 300 закончились гибелью людей, обнаружили, что 60% из них пришлись на критические дни пострадавших, а погибали люди в такие дни в 11 раз чаще.</source>
        <translation>THIS IS A BAD DAY. When the critical days of two rhythms coincide, the day is held to be very dangerous. This happens up to six times a year, and with good reason: researchers who went through 1,000 accidents, 300 of them fatal, found that 60% fell on the victims’ critical days, and that on such days people were killed eleven times as often.</translation>
    </message>
    <message>
        <source>Физический максимум: организм полон энергии, работа спорится и не утомляет, сексуальная активность высока. Самое время для спорта, сауны и любви.</source>
        <translation>Physical high: the body is full of energy, work goes smoothly without tiring you, and sexual drive is high. Just the time for sport, the sauna and love.</translation>
    </message>
    <message>
        <source>Эмоциональный максимум дает чувство полноты жизни, душевный подъем, желание действовать, творить и любить. Но обостренные чувства болезненно отзываются на любую дисгармонию и отчуждение, поэтому постарайтесь провести этот день с теми, кто вам дорог.</source>
        <translation>An emotional high brings a sense of the fullness of life, high spirits and the wish to act, create and love. But heightened feelings react painfully to any discord or coldness, so try to spend this day with the people dear to you.</translation>
    </message>
    <message>
        <source>Интеллектуальный максимум позволяет решить самые сложные вопросы и создать что-то новое. Это хорошее время для принятия ответственных управленческих решений, ведения переговоров и подписания договоров.</source>
        <translation>An intellectual high lets you solve the hardest problems and create something new. It is a good time for big management decisions, negotiations and signing contracts.</translation>
    </message>
    <message>
        <source>Физический минимум дает снижение физической, сексуальной активности, быструю утомляемость и повышенный риск заболеваний. Физические нагрузки и алкоголь в этот день лучше ограничить, а еще лучше — исключить совсем.</source>
        <translation>A physical low brings reduced physical and sexual activity, quick fatigue and a higher risk of illness. Physical strain and alcohol are best limited today, or better still avoided altogether.</translation>
    </message>
    <message>
        <source>Эмоциональный минимум приносит упадок душевных сил, отсутствие желаний, вялость, апатию и раздражительность, особенно у женщин. Для творческих людей это худший день; неблагоприятен он и для влюбленных.</source>
        <translation>An emotional low brings a loss of heart and desire, lethargy, apathy and irritability, especially in women. For creative people this is the worst day of all, and it does not favour lovers either.</translation>
    </message>
    <message>
        <source>Интеллектуальный минимум характеризуется снижением умственной активности, ухудшением мышления и памяти. Займитесь простой механической работой или отдохните. Переговоров, подписания договоров и принятия важных решений в этот день лучше избегать. Если же придет новая идея, запишите ее и на время забудьте о ней.</source>
        <translation>An intellectual low means reduced mental activity and poorer thinking and memory. Do simple, routine work or rest. Negotiations, signing contracts and important decisions are best avoided today. If a new idea does come, write it down and forget about it for a while.</translation>
    </message>
    <message>
        <source>ТРИ МАКСИМУМА. В это время можно подвести итоги полугодия, года или даже всей жизни, объективно взглянуть на себя и на окружающий мир, ощутить свои скрытые резервы. Сейчас хорошо определять перспективы и строить стратегические планы: они еще долго будут служить вам маяком. Кроме того, это лучшее время для зачатия ребенка. </source>
        <translation>THREE HIGHS. This is a time to sum up the past six months, the year or even your whole life, to take an objective look at yourself and the world around you and to sense your hidden reserves. It is a good moment to set your sights and make long-term plans: they will serve as your beacon for a long time to come. It is also the best time to conceive a child. </translation>
    </message>
    <message>
        <source>ТРИ МИНИМУМА. Этот период можно назвать черными днями: наступает полоса невезения. Природа требует отдыха, поэтому сбавьте темп, а то и вовсе затаитесь. Важные дела сейчас не решаются, а подвернувшийся шанс удержать не удается. Утешает одно: через неделю-другую придет полоса максимумов. </source>
        <translation>THREE LOWS. These may be called black days: a run of bad luck sets in. Nature demands rest, so slow down, or even lie low. Important matters will not be settled now, and a chance that comes your way slips through your fingers. One consolation: in a week or two a run of highs will follow. </translation>
    </message>
    <message>
        <source>Характерной комбинацией биоритмов есть сочетание ИНТЕЛЛЕКТУАЛЬНОГО МАКСИМУМА и ЭМОЦИОНАЛЬНОГО МИНИМУМА. Для женщин такая ситуация стрессовая: мысли ясные, планы прекрасные, но осуществить их не получается, потому что не хватает ни желания, ни энергии. У мужчин все наоборот: им это сочетание дается гораздо легче. </source>
        <translation>A characteristic combination of biorhythms is an INTELLECTUAL HIGH together with an EMOTIONAL LOW. For women it is a stressful state: thoughts are clear and plans are fine, but carrying them out is impossible, for there is neither the desire nor the energy. For men it is the other way round: they cope with this combination far more easily. </translation>
    </message>
    <message>
        <source>ЭМОЦИОНАЛЬНЫЙ МАКСИМУМ и ИНТЕЛЛЕКТУАЛЬНЫЙ МИНИМУМ. Это критическая ситуация для мужчин: эмоциональный максимум толкает к действию, а интеллектуальный минимум не дает правильно оценить обстановку и сделать верный выбор, особенно когда обстоятельства новые и незнакомые. У женщин все наоборот: для них это сочетание гораздо менее опасно. </source>
        <translation>EMOTIONAL HIGH and INTELLECTUAL LOW. This is a critical state for men: the emotional high pushes them to act, while the intellectual low keeps them from judging the situation rightly and making the right choice, especially when the circumstances are new and unfamiliar. For women it is the other way round: for them this combination is far less dangerous. </translation>
    </message>
    <message>
        <source>Интуитивный минимум: время, когда человек словно отлучен от Бога. Решения, принятые по наитию, могут оказаться ошибочными. Вдохновения нет, и особенно это заметно в творческой работе.</source>
        <translation>Intuitive low: a time when you seem cut off from God. Decisions made on a hunch may prove wrong. Inspiration is absent, and this shows most in creative work.</translation>
    </message>
    <message>
        <source>Интуитивный максимум - лучший период для общения с Богом. Интуиция работает на грани ясновидения и помогает принимать верные решения, а небеса посылают щедрую порцию вдохновения.</source>
        <translation>Intuitive high: the best time for communion with God. Intuition works on the edge of clairvoyance and helps you make the right decisions, and heaven sends a generous measure of inspiration.</translation>
    </message>
    <message>
        <source>Интуитивный ритм имеет период 38 дней и управляет чувством прекрасного, творческим вдохновением и восприятием бессознательных импульсов, то есть собственно интуицией. Его также можно назвать духовным. </source>
        <translation>The intuitive rhythm has a period of 38 days and governs the sense of beauty, creative inspiration and the perception of unconscious impulses, that is, intuition proper. It may also be called the spiritual rhythm. </translation>
    </message>
    <message>
        <source>Это одно наиболее важных и критических сочетаний биоритмов. Пережить его можно безболезненно, если знать о нем заранее, поэтому правильнее говорить не о критических ситуациях, а о периодах действия и периодах отдыха.</source>
        <translation>This is one of the most important and critical combinations of biorhythms. Forewarned, you can get through it painlessly, which is why it is more accurate to speak not of critical situations but of periods of action and periods of rest.</translation>
    </message>
</context>
<context>
    <name>ForecastReport</name>
    <message>
        <source>физицеский цикл = </source>
        <translation>Physical cycle = </translation>
    </message>
    <message>
        <source>%1 День физицеского цикла      </source>
        <translation>Day %1 of the physical cycle      </translation>
    </message>
    <message>
        <source>Эмоциональный цикл = </source>
        <translation>Emotional cycle = </translation>
    </message>
    <message>
        <source>%1 День Эмоционального цикла      </source>
        <translation>Day %1 of the emotional cycle      </translation>
    </message>
    <message>
        <source>Интеллектуальный цикл = </source>
        <translation>Intellectual cycle = </translation>
    </message>
    <message>
        <source>%1 День Интеллектуального цикла    </source>
        <translation>Day %1 of the intellectual cycle    </translation>
    </message>
    <message>
        <source>Интуитивный цикл = </source>
        <translation>Intuitive cycle = </translation>
    </message>
    <message>
        <source>%1 День интуитивного цикла    </source>
        <translation>Day %1 of the intuitive cycle    </translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source> На экране отображены  %1 за %2</source>
        <translation> Showing:  %1 for %2</translation>
    </message>
</context>
<context>
    <name>Kvental</name>
    <message>
        <source>Квенталь</source>
        <translation>Kvental</translation>
    </message>
    <message>
        <source>%1  %2 (%3)</source>
        <comment>the main window&apos;s title: program, name, birth date</comment>
        <translation>%1 – %2 (%3)</translation>
    </message>
</context>
<context>
    <name>MonthPage</name>
    <message>
        <source>Эмоцион</source>
        <comment>the emotional cycle on the page&apos;s legend, 7 letters</comment>
        <translation>Emotion</translation>
    </message>
    <message>
        <source>Интелект</source>
        <comment>the intellectual cycle on the page&apos;s legend, 8 letters</comment>
        <translation>Intellect</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the page&apos;s month line: %1 the caption «Месяц», %2 the month&apos;s name, %3 the year; English gives the month and the year</comment>
        <translation>%2 %3</translation>
    </message>
    <message>
        <source>Физический</source>
        <comment>the physical cycle on the page&apos;s legend: it ends before the intellectual name, 64 pixels on</comment>
        <translation>Body</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Дата рождения</source>
        <translation>Birth date</translation>
    </message>
    <message>
        <source>Прожито дней</source>
        <translation>Days lived</translation>
    </message>
    <message>
        <source>Физический</source>
        <translation>Physical</translation>
    </message>
    <message>
        <source>Эмоциональный</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Интеллектуальный</source>
        <translation>Intellectual</translation>
    </message>
    <message>
        <source>Интуитивный</source>
        <translation>Intuitive</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Прожито</source>
        <translation>Days lived</translation>
    </message>
    <message>
        <source>Физ.</source>
        <translation>Phys.</translation>
    </message>
    <message>
        <source>Эмоц.</source>
        <translation>Emot.</translation>
    </message>
    <message>
        <source>Интел.</source>
        <translation>Intel.</translation>
    </message>
    <message>
        <source>Интуит.</source>
        <translation>Intuit.</translation>
    </message>
    <message>
        <source>Все личности на %1</source>
        <translation>Everyone on %1</translation>
    </message>
    <message>
        <source>Список личностей пуст.</source>
        <translation>The list of people is empty.</translation>
    </message>
</context>
<context>
    <name>PrintSystem</name>
    <message>
        <source>Страница отправлена на принтер «%1».</source>
        <translation>The page has been sent to the printer “%1”.</translation>
    </message>
    <message>
        <source>Принтер «%1» не найден. Страница не напечатана.</source>
        <translation>The printer “%1” was not found. The page has not been printed.</translation>
    </message>
    <message>
        <source>Принтер «%1» не принимает задания. Страница не напечатана.</source>
        <translation>The printer “%1” is not accepting jobs. The page has not been printed.</translation>
    </message>
    <message>
        <source>Сервер печати не принял страницу для принтера «%1».</source>
        <translation>The print server did not accept the page for the printer “%1”.</translation>
    </message>
    <message>
        <source>Принтер «%1» остановлен. Страница ждёт в очереди и будет напечатана, когда принтер снова включат.</source>
        <translation>The printer “%1” is paused. The page is waiting in the queue and will be printed once the printer is resumed.</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Квенталь: напоминания</source>
        <translation>Kvental: reminders</translation>
    </message>
    <message>
        <source>Не удалось записать файл автозапуска «%1»</source>
        <translation>Could not write the autostart file “%1”</translation>
    </message>
    <message>
        <source>Не удалось удалить файл автозапуска «%1»</source>
        <translation>Could not remove the autostart file “%1”</translation>
    </message>
    <message>
        <source>на сеансовой шине D-Bus нет службы уведомлений рабочего стола (org.freedesktop.Notifications)</source>
        <translation>the D-Bus session bus has no desktop notification service (org.freedesktop.Notifications)</translation>
    </message>
    <message>
        <source>служба уведомлений рабочего стола не ответила: %1</source>
        <translation>the desktop notification service did not answer: %1</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Напоминает об особых днях биоритмов при входе в систему</source>
        <translation>Reminds you of special biorhythm days when you log in</translation>
    </message>
    <message>
        <source>нет сеансовой шины D-Bus, поэтому уведомление показать нельзя</source>
        <translation>there is no D-Bus session bus, so no notification can be shown</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>«%1» — символическая ссылка другого пользователя в общей папке; запись по ней заменила бы файл, на который она указывает</source>
        <translation>“%1” is another user&apos;s symbolic link in a shared folder; writing through it would replace the file it points to</translation>
    </message>
</context>
<context>
    <name>SpecialDays</name>
    <message>
        <source>физический</source>
        <translation>physical</translation>
    </message>
    <message>
        <source>эмоциональный</source>
        <translation>emotional</translation>
    </message>
    <message>
        <source>интеллектуальный</source>
        <translation>intellectual</translation>
    </message>
    <message>
        <source>интуитивный</source>
        <translation>intuitive</translation>
    </message>
    <message>
        <source>%1 критический день</source>
        <translation>%1 critical day</translation>
    </message>
    <message>
        <source>двойной критический день: %1 и %2</source>
        <translation>double critical day: %1 and %2</translation>
    </message>
    <message>
        <source>тройной критический день</source>
        <translation>triple critical day</translation>
    </message>
    <message>
        <source>%1 максимум</source>
        <translation>%1 high</translation>
    </message>
    <message>
        <source>%1 минимум</source>
        <translation>%1 low</translation>
    </message>
    <message>
        <source>три максимума</source>
        <translation>three highs</translation>
    </message>
    <message>
        <source>три минимума</source>
        <translation>three lows</translation>
    </message>
    <message>
        <source>Физический</source>
        <translation>Physical</translation>
    </message>
    <message>
        <source>Эмоциональный</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Интеллектуальный</source>
        <translation>Intellectual</translation>
    </message>
    <message>
        <source>Интуитивный</source>
        <translation>Intuitive</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>пустой элемент в списке видов дней; допустимы: %1</source>
        <translation>empty item in the list of kinds; valid kinds: %1</translation>
    </message>
    <message>
        <source>неизвестный вид дней «%1»; допустимы: %2</source>
        <translation>unknown kind of day “%1”; valid kinds: %2</translation>
    </message>
</context>
<context>
    <name>kv::CalendarWindow</name>
    <message>
        <source>Календарь</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Система не доверяет сертификату сервера. Доверяйте ему, только если его отпечаток совпадает с отпечатком сертификата вашего сервера:

SHA-256 %1

Доверять этому сертификату?</source>
        <translation>The system does not trust the server&apos;s certificate. Trust it only if its fingerprint is that of your server&apos;s certificate:

SHA-256 %1

Trust this certificate?</translation>
    </message>
    <message>
        <source>Сервер</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Адрес сервера CalDAV или самого календаря; только https, http — лишь для этого компьютера</source>
        <translation>The address of the CalDAV server or of the calendar itself; https only, http just for this computer</translation>
    </message>
    <message>
        <source>Найти календари</source>
        <translation>Find calendars</translation>
    </message>
    <message>
        <source>Адрес:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Пользователь:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Пароль хранится в связке ключей рабочего стола; без неё его спросят каждый раз</source>
        <translation>The password is kept in the desktop&apos;s keyring; without one it is asked each time</translation>
    </message>
    <message>
        <source>Пароль:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Календарь:</source>
        <translation>Calendar:</translation>
    </message>
    <message>
        <source>Чьи дни</source>
        <translation>Whose days</translation>
    </message>
    <message>
        <source>Все личности</source>
        <translation>All persons</translation>
    </message>
    <message>
        <source>Какие дни</source>
        <translation>Which days</translation>
    </message>
    <message>
        <source>На сколько месяцев вперёд:</source>
        <translation>Months ahead:</translation>
    </message>
    <message>
        <source>Напомнить в день события в</source>
        <translation>Alarm on the day at</translation>
    </message>
    <message>
        <source>Публиковать при входе в систему</source>
        <translation>Publish at login</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Опубликовать</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Связь с сервером…</source>
        <translation>Contacting the server…</translation>
    </message>
    <message>
        <source>Выберите календарь в списке: кнопка «Найти календари» находит их на сервере.</source>
        <translation>Choose a calendar in the list: the Find calendars button finds them on the server.</translation>
    </message>
    <message>
        <source>Введите пароль.</source>
        <translation>Enter the password.</translation>
    </message>
    <message>
        <source>На сервере нет календарей для событий.</source>
        <translation>The server has no calendars for events.</translation>
    </message>
    <message>
        <source>Найдено календарей: %1.</source>
        <translation>Calendars found: %1.</translation>
    </message>
    <message>
        <source>Календарь «%1» доступен.</source>
        <translation>The calendar &quot;%1&quot; is reachable.</translation>
    </message>
    <message>
        <source>Пароль сохранён в связке ключей.</source>
        <translation>The password is saved in the keyring.</translation>
    </message>
    <message>
        <source>Связки ключей нет (%1): пароль придётся вводить каждый раз.</source>
        <translation>No keyring (%1): the password will be asked each time.</translation>
    </message>
    <message>
        <source>Не выбран ни один вид дней.</source>
        <translation>No kind of day is chosen.</translation>
    </message>
</context>
<context>
    <name>kv::DatePicker</name>
    <message>
        <source>Такой даты нет: %1</source>
        <translation>No such date: %1</translation>
    </message>
</context>
<context>
    <name>kv::OverviewModel</name>
    <message>
        <source>показана в главном окне</source>
        <translation>shown in the main window</translation>
    </message>
    <message>
        <source>Показана в главном окне</source>
        <translation>Shown in the main window</translation>
    </message>
    <message>
        <source>%1 цикл: день %2, значение %3</source>
        <translation>%1 cycle: day %2, value %3</translation>
    </message>
    <message>
        <source>, потенциал: %1</source>
        <translation>, potential: %1</translation>
    </message>
</context>
<context>
    <name>kv::OverviewWindow</name>
    <message>
        <source>Все личности</source>
        <translation>All people</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>На дату</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Двойной щелчок по строке показывает личность в главном окне.</source>
        <translation>Double-click a row to show that person in the main window.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>На 1 день назад</source>
        <translation>One day back</translation>
    </message>
    <message>
        <source>На 1 день вперёд</source>
        <translation>One day forward</translation>
    </message>
    <message>
        <source>Показать сегодняшний день</source>
        <translation>Go to today</translation>
    </message>
</context>
<context>
    <name>kv::RemindersWindow</name>
    <message>
        <source>Напоминания</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>Напоминать об особых днях при входе в систему</source>
        <translation>Remind me of special days when I log in</translation>
    </message>
    <message>
        <source>При входе в систему Квенталь покажет уведомление о личностях, у которых сегодня особый день</source>
        <translation>When you log in, Kvental shows a notification about the people who have a special day today</translation>
    </message>
    <message>
        <source>О каких днях напоминать</source>
        <translation>Days to remind me of</translation>
    </message>
    <message>
        <source>Проверить сейчас</source>
        <translation>Check now</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Напоминания выключены.</source>
        <translation>Reminders are off.</translation>
    </message>
    <message>
        <source>Не выбран ни один вид дней.</source>
        <translation>No kind of day is chosen.</translation>
    </message>
    <message>
        <source>Двойные критические дни</source>
        <translation>Double critical days</translation>
    </message>
    <message>
        <source>Критические дни двух циклов совпадают</source>
        <translation>The critical days of two cycles fall together</translation>
    </message>
    <message>
        <source>Тройные критические дни</source>
        <translation>Triple critical days</translation>
    </message>
    <message>
        <source>Три максимума</source>
        <translation>Three highs</translation>
    </message>
    <message>
        <source>Три минимума</source>
        <translation>Three lows</translation>
    </message>
    <message>
        <source>Любые максимумы</source>
        <translation>Any high</translation>
    </message>
    <message>
        <source>Любые минимумы</source>
        <translation>Any low</translation>
    </message>
    <message>
        <source>Критические дни одного цикла</source>
        <translation>Critical days of one cycle</translation>
    </message>
    <message>
        <source>Критический день физического, эмоционального или интеллектуального цикла; они бывают каждые несколько дней</source>
        <translation>A critical day of the physical, emotional or intellectual cycle; these come every few days</translation>
    </message>
    <message>
        <source>Интуитивный цикл</source>
        <translation>Intuitive cycle</translation>
    </message>
    <message>
        <source>Максимумы и минимумы интуитивного цикла</source>
        <translation>Highs and lows of the intuitive cycle</translation>
    </message>
    <message>
        <source>Критические дни всех трёх циклов совпадают</source>
        <translation>The critical days of all three cycles coincide</translation>
    </message>
    <message>
        <source>Физический, эмоциональный и интеллектуальный циклы в один день достигают максимума</source>
        <translation>The physical, emotional and intellectual cycles reach their high on the same day</translation>
    </message>
    <message>
        <source>Физический, эмоциональный и интеллектуальный циклы в один день достигают минимума</source>
        <translation>The physical, emotional and intellectual cycles reach their low on the same day</translation>
    </message>
    <message>
        <source>Максимум любого из трёх циклов, а не только три сразу</source>
        <translation>A high of any of the three cycles, not only all three at once</translation>
    </message>
    <message>
        <source>Минимум любого из трёх циклов, а не только три сразу</source>
        <translation>A low of any of the three cycles, not only all three at once</translation>
    </message>
    <message>
        <source>Показать уведомление об особых днях на сегодня</source>
        <translation>Show a notification about today’s special days</translation>
    </message>
    <message>
        <source>Напоминания включены: уведомление появится при следующем входе в систему, если у кого-то будет особый день.</source>
        <translation>Reminders are on: a notification will appear the next time you log in if anyone has a special day.</translation>
    </message>
    <message>
        <source>Сегодня ни у кого нет особых дней выбранных видов.</source>
        <translation>Nobody has a special day of the chosen kinds today.</translation>
    </message>
    <message>
        <source>Уведомление отправлено. Личностей с особым днём сегодня: %1.</source>
        <translation>Notification sent. People with a special day today: %1.</translation>
    </message>
</context>
<context>
    <name>kv::SpecialDaysModel</name>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>День недели</source>
        <translation>Weekday</translation>
    </message>
    <message>
        <source>Физ.</source>
        <translation>Phys.</translation>
    </message>
    <message>
        <source>Эмоц.</source>
        <translation>Emot.</translation>
    </message>
    <message>
        <source>Интел.</source>
        <translation>Intel.</translation>
    </message>
    <message>
        <source>Интуит.</source>
        <translation>Intuit.</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Физический цикл, %</source>
        <translation>Physical cycle, %</translation>
    </message>
    <message>
        <source>Эмоциональный цикл, %</source>
        <translation>Emotional cycle, %</translation>
    </message>
    <message>
        <source>Интеллектуальный цикл, %</source>
        <translation>Intellectual cycle, %</translation>
    </message>
    <message>
        <source>Интуитивный цикл, %</source>
        <translation>Intuitive cycle, %</translation>
    </message>
    <message>
        <source>Что это за день</source>
        <translation>What kind of day it is</translation>
    </message>
</context>
<context>
    <name>kv::SpecialDaysWindow</name>
    <message>
        <source>С</source>
        <translation>From</translation>
    </message>
    <message>
        <source>по</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Показывать</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Особые дни</source>
        <translation>Special days</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Сохранить показанные дни в календарь (.ics) или таблицу (.csv)</source>
        <translation>Save the listed days as a calendar (.ics) or a table (.csv)</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Особые дни — %1</source>
        <translation>Special days — %1</translation>
    </message>
    <message>
        <source>Найдено дней: %1</source>
        <translation>Days found: %1</translation>
    </message>
    <message>
        <source>Сохранить особые дни</source>
        <translation>Save special days</translation>
    </message>
    <message>
        <source>Календарь iCalendar (*.ics);;Таблица CSV (*.csv)</source>
        <translation>iCalendar calendar (*.ics);;CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Критический день одного цикла: физического, эмоционального или интеллектуального</source>
        <translation>A critical day of one cycle: physical, emotional or intellectual</translation>
    </message>
    <message>
        <source>Критические дни двух циклов совпадают</source>
        <translation>The critical days of two cycles fall together</translation>
    </message>
    <message>
        <source>Максимумы</source>
        <translation>Highs</translation>
    </message>
    <message>
        <source>Максимумы физического, эмоционального и интеллектуального циклов</source>
        <translation>Highs of the physical, emotional and intellectual cycles</translation>
    </message>
    <message>
        <source>Минимумы</source>
        <translation>Lows</translation>
    </message>
    <message>
        <source>Минимумы физического, эмоционального и интеллектуального циклов</source>
        <translation>Lows of the physical, emotional and intellectual cycles</translation>
    </message>
    <message>
        <source>Интуитивный цикл</source>
        <translation>Intuitive cycle</translation>
    </message>
    <message>
        <source>Максимумы и минимумы интуитивного цикла</source>
        <translation>Highs and lows of the intuitive cycle</translation>
    </message>
    <message>
        <source>Критические дни</source>
        <translation>Critical days</translation>
    </message>
    <message>
        <source>Двойные критические дни</source>
        <translation>Double critical days</translation>
    </message>
    <message>
        <source>Тройные критические дни</source>
        <translation>Triple critical days</translation>
    </message>
    <message>
        <source>Критические дни всех трёх циклов совпадают</source>
        <translation>The critical days of all three cycles coincide</translation>
    </message>
    <message>
        <source>%1 — особые дни с %2 по %3.ics</source>
        <translation>%1 — special days %2 to %3.ics</translation>
    </message>
</context>
<context>
    <name>kv::TF_add</name>
    <message>
        <source> Личности</source>
        <translation> People</translation>
    </message>
    <message>
        <source>Личности</source>
        <translation>People</translation>
    </message>
    <message>
        <source>Дата вашего рождения</source>
        <translation>Your birth date</translation>
    </message>
    <message>
        <source>Ваше Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ок</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Добавить личность </source>
        <translation>Add a person</translation>
    </message>
    <message>
        <source>Удалить личность из списка</source>
        <translation>Delete the person from the list</translation>
    </message>
    <message>
        <source>Изм</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Сделать изменение в данных</source>
        <translation>Change the person&apos;s details</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>введите имя</source>
        <translation>enter a name</translation>
    </message>
    <message>
        <source>Вернуть удалённую личность</source>
        <translation>Bring back the deleted person</translation>
    </message>
    <message>
        <source>Введите имя: без имени личность не сохраняется</source>
        <translation>Enter a name: a person is not stored without one</translation>
    </message>
    <message>
        <source>Личность «%1» удалена из списка. Вернуть: %2</source>
        <translation>“%1” was removed from the list. To bring it back: %2</translation>
    </message>
</context>
<context>
    <name>kv::TForm1</name>
    <message>
        <source>Файл настроек не прочитан (%1). Квенталь работает с настройками по умолчанию и не записывает их поверх этого файла.</source>
        <translation>The settings file could not be read (%1). Kvental works with the default settings and will not write them over that file.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Предпросмотр перед печатью</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>+ Добавить личность</source>
        <translation>+ Add a person</translation>
    </message>
    <message>
        <source>Добавить, удалить
  редактировать
      личность</source>
        <translation>Add, delete or edit a person</translation>
    </message>
    <message>
        <source>Сведения о системе</source>
        <translation>System information</translation>
    </message>
    <message>
        <source>Показывать дату рождения</source>
        <translation>Show the birth date</translation>
    </message>
    <message>
        <source>Стандартный алгоритм</source>
        <translation>Standard algorithm</translation>
    </message>
    <message>
        <source>Более точный алгоритм</source>
        <translation>More precise algorithm</translation>
    </message>
    <message>
        <source>Сравнение биоритмов и их анализ</source>
        <translation>Compare and analyse biorhythms</translation>
    </message>
    <message>
        <source>Прогноз на текущую дату</source>
        <translation>Forecast for the current date</translation>
    </message>
    <message>
        <source>Особые дни</source>
        <translation>Special days</translation>
    </message>
    <message>
        <source>Квенталь</source>
        <translation>Kvental</translation>
    </message>
    <message>
        <source>График биоритмов</source>
        <translation>Biorhythm chart</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>Дата вашего рождения</source>
        <translation>Your birth date</translation>
    </message>
    <message>
        <source>Введите дату вашего рождения</source>
        <translation>Enter your birth date</translation>
    </message>
    <message>
        <source>текущая дата</source>
        <translation>Current date</translation>
    </message>
    <message>
        <source> показывать дней</source>
        <translation> Days shown</translation>
    </message>
    <message>
        <source>число дней показа</source>
        <translation>number of days shown</translation>
    </message>
    <message>
        <source>Число дней показываемое на экране</source>
        <translation>Number of days shown on the screen</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>На 1 день назад</source>
        <translation>One day back</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>На 1 день в перед</source>
        <translation>One day forward</translation>
    </message>
    <message>
        <source>вызов МЕНЮ</source>
        <translation>Open the menu</translation>
    </message>
    <message>
        <source>Прогноз</source>
        <translation>Forecast</translation>
    </message>
    <message>
        <source>Сравнить</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>   Сравнение и анализ 
биоритмов у разных людей</source>
        <translation>Compare and analyse the biorhythms of two people</translation>
    </message>
    <message>
        <source>Потенциал</source>
        <translation>Potential</translation>
    </message>
    <message>
        <source>Физический потенциал</source>
        <translation>Physical potential</translation>
    </message>
    <message>
        <source>Эмоциональный потенциал</source>
        <translation>Emotional potential</translation>
    </message>
    <message>
        <source>Интелектуальный потенциал</source>
        <translation>Intellectual potential</translation>
    </message>
    <message>
        <source>Физический
(влияет на силу, выносливость, здоровье, координацию)</source>
        <translation>Physical: affects strength, stamina, health and coordination</translation>
    </message>
    <message>
        <source>Эмоциональный
(влияет на эмоции, творческие способности, любовь, оптимизм)</source>
        <translation>Emotional: affects feelings, creativity, love and optimism</translation>
    </message>
    <message>
        <source>Интеллектуальный
(влияет на логические способности, обучаемость, памать)</source>
        <translation>Intellectual: affects logic, learning and memory</translation>
    </message>
    <message>
        <source>Интуитивный ритм
  отвечает за чувство прекрасного, творческое вдохновение, 
восприятие неосознанных импульсов, т.е. собственно интуицию.</source>
        <translation>Intuitive rhythm: governs the sense of beauty, creative inspiration and the perception of unconscious impulses, that is, intuition proper</translation>
    </message>
    <message>
        <source>Интуитивный потенциал</source>
        <translation>Intuitive potential</translation>
    </message>
    <message>
        <source>Прошло</source>
        <translation>Lived</translation>
    </message>
    <message>
        <source>Импорт…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Экспорт…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Добавить личность</source>
        <translation>Add a person</translation>
    </message>
    <message>
        <source>Дата рождения</source>
        <translation>Birth date</translation>
    </message>
    <message>
        <source>Текущая дата</source>
        <translation>Current date</translation>
    </message>
    <message>
        <source>Показывать дней по обе стороны от текущей даты</source>
        <translation>Days shown on each side of the current date</translation>
    </message>
    <message>
        <source>На день назад</source>
        <translation>One day back</translation>
    </message>
    <message>
        <source>На день вперёд</source>
        <translation>One day forward</translation>
    </message>
    <message>
        <source>Меню</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Показывать интуитивный цикл</source>
        <translation>Show the intuitive cycle</translation>
    </message>
    <message>
        <source>Все личности</source>
        <translation>All people</translation>
    </message>
    <message>
        <source>Напоминания</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>Не закрывать</source>
        <translation>Don&apos;t close</translation>
    </message>
    <message>
        <source>Закрыть без сохранения</source>
        <translation>Close without saving</translation>
    </message>
    <message>
        <source>Нет ни одной личности. Добавьте личность кнопкой «+».</source>
        <translation>The list of people is empty. Add a person with the “+” button.</translation>
    </message>
    <message numerus="yes">
        <source>Дней</source>
        <comment>after the number of days lived</comment>
        <translation>
            <numerusform>day</numerusform>
            <numerusform>days</numerusform>
        </translation>
    </message>
    <message>
        <source>Показать сегодняшний день</source>
        <translation>Go to today</translation>
    </message>
    <message>
        <source>Календарь</source>
        <translation>Calendar</translation>
    </message>
</context>
<context>
    <name>kv::TForm2</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Значок программы</source>
        <translation>Program icon</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ссылка</source>
        <translation>Link</translation>
    </message>
</context>
<context>
    <name>kv::TForm3</name>
    <message>
        <source>Сохранить страницу в PDF-файл</source>
        <translation>Save the page as a PDF file</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Предпросмотр и Печать</source>
        <translation>Preview and print</translation>
    </message>
    <message>
        <source>Страница месяца</source>
        <translation>Month page</translation>
    </message>
    <message>
        <source>Страница в размере листа</source>
        <translation>Page at paper size</translation>
    </message>
    <message>
        <source>Предпросмотр</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Месяц</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Год</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Принтер</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>PDF-файл</source>
        <translation>PDF file</translation>
    </message>
    <message>
        <source>принтеры</source>
        <translation>printers</translation>
    </message>
    <message>
        <source>Не удалось записать PDF-файл «%1».</source>
        <translation>Could not write the PDF file “%1”.</translation>
    </message>
    <message>
        <source>Страница сохранена в PDF-файл:
%1</source>
        <translation>The page has been saved as a PDF file:
%1</translation>
    </message>
    <message>
        <source>Не найден ни один принтер.
Чтобы сохранить страницу в файл, выберите в списке принтеров «%1».</source>
        <translation>No printer was found.
To save the page to a file, choose “%1” in the list of printers.</translation>
    </message>
    <message>
        <source>Не удалось записать PDF-файл «%1»:
%2</source>
        <translation>Could not write the PDF file “%1”:
%2</translation>
    </message>
</context>
<context>
    <name>kv::TForm4</name>
    <message>
        <source>Введите дату вашего рождения</source>
        <translation>Enter your birth date</translation>
    </message>
    <message>
        <source>Дата рождения личности, выбранной в списке</source>
        <translation>Birth date of the person chosen in the list</translation>
    </message>
    <message>
        <source>Сравнение биоритмов у двух личностей</source>
        <translation>Comparing the biorhythms of two people</translation>
    </message>
    <message>
        <source>Личность № 1</source>
        <translation>Person 1</translation>
    </message>
    <message>
        <source>Личность № 2</source>
        <translation>Person 2</translation>
    </message>
    <message>
        <source>Выбирите личность из списка</source>
        <translation>Choose a person from the list</translation>
    </message>
    <message>
        <source>Выбирите личность №2 из списка</source>
        <translation>Choose person 2 from the list</translation>
    </message>
    <message>
        <source>+ Добавить личность</source>
        <translation>+ Add a person</translation>
    </message>
    <message>
        <source>Дата рождения личности № 1</source>
        <translation>Birth date of person 1</translation>
    </message>
    <message>
        <source>Дата рождения личности № 2</source>
        <translation>Birth date of person 2</translation>
    </message>
    <message>
        <source>Вычислить</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Прогноз</source>
        <translation>Forecast</translation>
    </message>
</context>
<context>
    <name>kv::TForm5</name>
    <message>
        <source>Прогноз</source>
        <translation>Forecast</translation>
    </message>
</context>
</TS>
