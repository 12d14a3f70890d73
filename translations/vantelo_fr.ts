<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Menu</name>
    <message>
        <source>Show Progress</source>
        <translation>Afficher les progrès</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progrès</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>StaticURL</name>
    <message>
        <source>No mail program could be started to write to %1.

Please write to this address from your mail program.</source>
        <translation>Aucun programme de courrier n’a pu être lancé pour écrire à %1.

Veuillez écrire à cette adresse depuis votre programme de courrier.</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Le bureau n’a pas pu ouvrir %1.</translation>
    </message>
    <message>
        <source>Vantelo</source>
        <translation>Vantelo</translation>
    </message>
</context>
</TS>
