<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Compatibility</name>
    <message numerus="yes">
        <source>%1 Моложе %2  на %n  Дней  </source>
        <translation>
            <numerusform>%1 Моложе %2  на %n  Дней  </numerusform>
            <numerusform>%1 Моложе %2  на %n  Дней  </numerusform>
            <numerusform>%1 Моложе %2  на %n  Дней  </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Старше %2  на %n  Дней  </source>
        <translation>
            <numerusform>%1 Старше %2  на %n  Дней  </numerusform>
            <numerusform>%1 Старше %2  на %n  Дней  </numerusform>
            <numerusform>%1 Старше %2  на %n  Дней  </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kv::TForm1</name>
    <message numerus="yes">
        <source>Дней</source>
        <comment>after the number of days lived</comment>
        <translation>
            <numerusform>Дней</numerusform>
            <numerusform>Дней</numerusform>
            <numerusform>Дней</numerusform>
        </translation>
    </message>
</context>
</TS>
