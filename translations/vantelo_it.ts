<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Menu</name>
    <message>
        <source>Show Progress</source>
        <translation>Mostra i progressi</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progressi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
</context>
<context>
    <name>StaticURL</name>
    <message>
        <source>No mail program could be started to write to %1.

Please write to this address from your mail program.</source>
        <translation>Non è stato possibile avviare un programma di posta per scrivere a %1.

Scrivete a questo indirizzo dal vostro programma di posta.</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Il desktop non è riuscito ad aprire %1.</translation>
    </message>
    <message>
        <source>Vantelo</source>
        <translation>Vantelo</translation>
    </message>
</context>
</TS>
