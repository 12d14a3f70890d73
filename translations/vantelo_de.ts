<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Menu</name>
    <message>
        <source>Show Progress</source>
        <translation>Fortschritt anzeigen</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>StaticURL</name>
    <message>
        <source>No mail program could be started to write to %1.

Please write to this address from your mail program.</source>
        <translation>Es konnte kein E-Mail-Programm gestartet werden, um an %1 zu schreiben.

Bitte schreiben Sie aus Ihrem E-Mail-Programm an diese Adresse.</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Die Arbeitsumgebung konnte %1 nicht öffnen.</translation>
    </message>
    <message>
        <source>Vantelo</source>
        <translation>Vantelo</translation>
    </message>
</context>
</TS>
