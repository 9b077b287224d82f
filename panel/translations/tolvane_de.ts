<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Commands</name>
    <message>
        <source>%1 (%2)</source>
        <comment>what it does (its key)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source> or </source>
        <comment>between two keys of one command</comment>
        <translation> oder </translation>
    </message>
</context>
<context>
    <name>DurationBox</name>
    <message>
        <source>shifts</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>shift</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no duration; it is a number with its unit (d, h, min, s, shifts), from %3</source>
        <translation>%1: &quot;%2&quot; ist keine Dauer; sie ist eine Zahl mit ihrer Einheit (d, h, min, s, Schichten), von %3</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3</source>
        <translation>%1: %2 liegt außerhalb von %3</translation>
    </message>
</context>
<context>
    <name>Line</name>
    <message>
        <source>Stopped - No infeed trays</source>
        <translation>Gestoppt - Keine Trays im Zulauf</translation>
    </message>
    <message>
        <source>No infeed trays</source>
        <translation>Keine Trays im Zulauf</translation>
    </message>
    <message>
        <source>Stopped - Pallet full</source>
        <translation>Gestoppt - Palette voll</translation>
    </message>
    <message>
        <source>Pallet full</source>
        <translation>Palette voll</translation>
    </message>
    <message>
        <source>Stopped - Tray outfeed full</source>
        <translation>Gestoppt - Tray-Auslauf voll</translation>
    </message>
    <message>
        <source>Tray outfeed full</source>
        <translation>Tray-Auslauf voll</translation>
    </message>
    <message>
        <source>Stopped - No cartons</source>
        <translation>Gestoppt - Keine Faltschachteln</translation>
    </message>
    <message>
        <source>No cartons</source>
        <translation>Keine Faltschachteln</translation>
    </message>
    <message>
        <source>Stopped - No IFUs</source>
        <translation>Gestoppt - Keine IFUs</translation>
    </message>
    <message>
        <source>No IFUs</source>
        <translation>Keine IFUs</translation>
    </message>
    <message>
        <source>Stopped - No cases</source>
        <translation>Gestoppt - Keine Versandkartons</translation>
    </message>
    <message>
        <source>No cases</source>
        <translation>Keine Versandkartons</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>more than %1 h</source>
        <translation>mehr als %1 h</translation>
    </message>
    <message>
        <source>Infeed nearly empty</source>
        <translation>Zulauf fast leer</translation>
    </message>
    <message>
        <source>Outfeed nearly full</source>
        <translation>Auslauf fast voll</translation>
    </message>
    <message>
        <source>Cartons nearly out</source>
        <translation>Faltschachteln fast aus</translation>
    </message>
    <message>
        <source>IFUs nearly out</source>
        <translation>IFUs fast aus</translation>
    </message>
    <message>
        <source>Cases nearly out</source>
        <translation>Versandkartons fast aus</translation>
    </message>
    <message>
        <source>Pallet nearly full</source>
        <translation>Palette fast voll</translation>
    </message>
    <message>
        <source>Two stops at once</source>
        <translation>Zwei Stopps zugleich</translation>
    </message>
    <message>
        <source>Own set-up</source>
        <translation>Eigene Einrichtung</translation>
    </message>
    <message>
        <source>Device Infeed</source>
        <translation>Gerätezulauf</translation>
    </message>
    <message>
        <source>Devices in the infeed</source>
        <translation>Geräte im Zulauf</translation>
    </message>
    <message>
        <source>+%1 Trays</source>
        <translation>+%1 Trays</translation>
    </message>
    <message>
        <source>Add %1 trays to the infeed</source>
        <translation>%1 Trays in den Zulauf geben</translation>
    </message>
    <message>
        <source>Infeed devices</source>
        <translation>Geräte im Zulauf</translation>
    </message>
    <message>
        <source>Tray refills</source>
        <translation>Tray-Nachfüllungen</translation>
    </message>
    <message>
        <source>Tray Outfeed</source>
        <translation>Tray-Auslauf</translation>
    </message>
    <message>
        <source>Empty trays on the outfeed</source>
        <translation>Leere Trays im Auslauf</translation>
    </message>
    <message>
        <source>empty trays</source>
        <translation>leere Trays</translation>
    </message>
    <message>
        <source>Clear Outfeed</source>
        <translation>Auslauf leeren</translation>
    </message>
    <message>
        <source>Take the empty trays off the outfeed</source>
        <translation>Die leeren Trays aus dem Auslauf nehmen</translation>
    </message>
    <message>
        <source>Outfeed trays</source>
        <translation>Trays im Auslauf</translation>
    </message>
    <message>
        <source>Outfeed clearings</source>
        <translation>Auslauf-Leerungen</translation>
    </message>
    <message>
        <source>Carton Magazine</source>
        <translation>Faltschachtelmagazin</translation>
    </message>
    <message>
        <source>Cartons in the magazine</source>
        <translation>Faltschachteln im Magazin</translation>
    </message>
    <message>
        <source>cartons</source>
        <translation>Faltschachteln</translation>
    </message>
    <message>
        <source>+%1 Cartons</source>
        <translation>+%1 Faltschachteln</translation>
    </message>
    <message>
        <source>Add %1 cartons to the magazine</source>
        <translation>%1 Faltschachteln ins Magazin geben</translation>
    </message>
    <message>
        <source>Cartons</source>
        <translation>Faltschachteln</translation>
    </message>
    <message>
        <source>Carton refills</source>
        <translation>Faltschachtel-Nachfüllungen</translation>
    </message>
    <message>
        <source>IFU Loader</source>
        <translation>IFU-Einleger</translation>
    </message>
    <message>
        <source>IFUs in the loader</source>
        <translation>IFUs im Einleger</translation>
    </message>
    <message>
        <source>IFUs</source>
        <translation>IFUs</translation>
    </message>
    <message>
        <source>+%1 IFUs</source>
        <translation>+%1 IFUs</translation>
    </message>
    <message>
        <source>Add %1 IFUs to the loader</source>
        <translation>%1 IFUs in den Einleger geben</translation>
    </message>
    <message>
        <source>IFU refills</source>
        <translation>IFU-Nachfüllungen</translation>
    </message>
    <message>
        <source>Case Magazine</source>
        <translation>Versandkartonmagazin</translation>
    </message>
    <message>
        <source>Cases in the magazine</source>
        <translation>Versandkartons im Magazin</translation>
    </message>
    <message>
        <source>cases available</source>
        <translation>Versandkartons verfügbar</translation>
    </message>
    <message>
        <source>%1 Cases</source>
        <translation>%1 Versandkartons</translation>
    </message>
    <message>
        <source>Add %1 cases to the magazine</source>
        <translation>%1 Versandkartons ins Magazin geben</translation>
    </message>
    <message>
        <source>Cases</source>
        <translation>Versandkartons</translation>
    </message>
    <message>
        <source>Case refills</source>
        <translation>Versandkarton-Nachfüllungen</translation>
    </message>
    <message>
        <source>Finished Pallet</source>
        <translation>Fertige Palette</translation>
    </message>
    <message>
        <source>Cases on the pallet</source>
        <translation>Versandkartons auf der Palette</translation>
    </message>
    <message>
        <source>cases</source>
        <translation>Versandkartons</translation>
    </message>
    <message>
        <source>Replace Full Pallet</source>
        <translation>Volle Palette tauschen</translation>
    </message>
    <message>
        <source>Put an empty pallet in place of the full one</source>
        <translation>Eine leere Palette an die Stelle der vollen stellen</translation>
    </message>
    <message>
        <source>Pallet cases</source>
        <translation>Versandkartons auf der Palette</translation>
    </message>
    <message>
        <source>Pallets replaced</source>
        <translation>Palettenwechsel</translation>
    </message>
    <message>
        <source>The infeed is nearly empty.</source>
        <translation>Der Zulauf ist fast leer.</translation>
    </message>
    <message>
        <source>The tray outfeed is nearly full.</source>
        <translation>Der Tray-Auslauf ist fast voll.</translation>
    </message>
    <message>
        <source>The cartons are nearly out.</source>
        <translation>Die Faltschachteln sind fast aus.</translation>
    </message>
    <message>
        <source>The IFUs are nearly out.</source>
        <translation>Die IFUs sind fast aus.</translation>
    </message>
    <message>
        <source>The cases are nearly out.</source>
        <translation>Die Versandkartons sind fast aus.</translation>
    </message>
    <message>
        <source>The pallet is nearly full.</source>
        <translation>Die Palette ist fast voll.</translation>
    </message>
    <message>
        <source>The cartons and the IFUs are nearly out, both at once.</source>
        <translation>Die Faltschachteln und die IFUs sind fast aus, beide zugleich.</translation>
    </message>
    <message>
        <source>The line starts from its start values.</source>
        <translation>Die Linie beginnt mit ihren Startwerten.</translation>
    </message>
    <message>
        <source>The line starts from a set-up of the trainer&apos;s.</source>
        <translation>Die Linie beginnt mit einer Einrichtung des Trainers.</translation>
    </message>
</context>
<context>
    <name>PlanWindow</name>
    <message>
        <source>Plan - Tolvane Simulator</source>
        <translation>Schichtplan - Tolvane Simulator</translation>
    </message>
    <message>
        <source>&amp;Shift:</source>
        <translation>&amp;Schicht:</translation>
    </message>
    <message>
        <source>Operator&apos;s &amp;reaction time:</source>
        <translation>&amp;Reaktionszeit des Bedieners:</translation>
    </message>
    <message>
        <source>Copied the plan</source>
        <translation>Plan kopiert</translation>
    </message>
    <message>
        <source>Working out the plan</source>
        <translation>Plan wird berechnet</translation>
    </message>
    <message>
        <source>Speed (%)</source>
        <translation>Takt (%)</translation>
    </message>
    <message>
        <source>Devices per shift</source>
        <translation>Geräte je Schicht</translation>
    </message>
    <message>
        <source>Most, %1</source>
        <translation>Höchstwert, %1</translation>
    </message>
    <message>
        <source>Plot of the devices per shift against the speed</source>
        <translation>Diagramm der Geräte je Schicht über dem Takt</translation>
    </message>
    <message>
        <source>The plan&apos;s figures, a row for each speed and mode</source>
        <translation>Die Zahlen des Plans, eine Zeile je Takt und Modus</translation>
    </message>
    <message>
        <source>Working out a shift of %1 at every speed, in both modes...</source>
        <translation>Eine Schicht von %1 wird für jeden Takt in beiden Modi berechnet ...</translation>
    </message>
    <message>
        <source>%1 at %2 % (%3 devices)</source>
        <comment>mode at speed (devices)</comment>
        <translation>%1 bei %2 % (%3 Geräte)</translation>
    </message>
    <message>
        <source>Most devices in a shift of %1, with an operator who acts %2 after a call: %3. From the set-up: %4.</source>
        <translation>Meiste Geräte in einer Schicht von %1, mit einem Bediener, der %2 nach einem Ruf handelt: %3. Ausgangslage: %4.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Devices packed</source>
        <translation>Verpackte Geräte</translation>
    </message>
    <message>
        <source>Cartons closed</source>
        <translation>Geschlossene Faltschachteln</translation>
    </message>
    <message>
        <source>Cases closed</source>
        <translation>Geschlossene Versandkartons</translation>
    </message>
    <message>
        <source>Pallets completed</source>
        <translation>Fertige Paletten</translation>
    </message>
    <message>
        <source>Availability (%)</source>
        <translation>Verfügbarkeit (%)</translation>
    </message>
    <message>
        <source>Throughput while running (devices/min)</source>
        <translation>Durchsatz im Lauf (Geräte/min)</translation>
    </message>
    <message>
        <source>Running time (s)</source>
        <translation>Laufzeit (s)</translation>
    </message>
    <message>
        <source>Standing time (s)</source>
        <translation>Stillstandszeit (s)</translation>
    </message>
    <message>
        <source>%1: stops</source>
        <translation>%1: Stopps</translation>
    </message>
    <message>
        <source>%1: standing (s)</source>
        <translation>%1: Stillstand (s)</translation>
    </message>
    <message>
        <source>First stop</source>
        <translation>Erster Stopp</translation>
    </message>
    <message>
        <source>First stop after (s)</source>
        <translation>Erster Stopp nach (s)</translation>
    </message>
    <message>
        <source>Devices per hour (devices/h)</source>
        <translation>Geräte je Stunde (Geräte/h)</translation>
    </message>
    <message>
        <source>Cases per hour (cases/h)</source>
        <translation>Versandkartons je Stunde (Versandkartons/h)</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Shift (h)</source>
        <translation>Schicht (h)</translation>
    </message>
    <message>
        <source>Operator&apos;s reaction time (s)</source>
        <translation>Reaktionszeit des Bedieners (s)</translation>
    </message>
    <message>
        <source>shift</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>The shift in line time, 1 h to 7 d: typed as &quot;8 h&quot;, &quot;90 min&quot;, &quot;7 d&quot; or &quot;3 shifts&quot; (of 8 h)</source>
        <translation>Die Schicht in Linienzeit, 1 h bis 7 d: eingegeben als &quot;8 h&quot;, &quot;90 min&quot;, &quot;7 d&quot; oder &quot;3 Schichten&quot; (zu 8 h)</translation>
    </message>
    <message>
        <source>incomplete: %1 of %2 rows</source>
        <translation>unvollständig: %1 von %2 Zeilen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the plan&apos;s table and plot</source>
        <translation>Tabelle und Diagramm des Plans kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the plan</source>
        <translation>Den Plan schließen</translation>
    </message>
</context>
<context>
    <name>RunRecordWindow</name>
    <message>
        <source>% of capacity</source>
        <translation>% der Kapazität</translation>
    </message>
    <message>
        <source>Forecast: %1</source>
        <translation>Prognose: %1</translation>
    </message>
    <message>
        <source>Supply actions</source>
        <translation>Nachschubaktionen</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Run Record - Tolvane Simulator</source>
        <translation>Laufprotokoll - Tolvane Simulator</translation>
    </message>
    <message>
        <source>Plot of the levels over this run</source>
        <translation>Verlauf der Füllstände in diesem Lauf</translation>
    </message>
    <message>
        <source>Figures of this run</source>
        <translation>Kennzahlen dieses Laufs</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Dieser Lauf</translation>
    </message>
    <message>
        <source>Plot of the levels over the finished run</source>
        <translation>Verlauf der Füllstände im beendeten Lauf</translation>
    </message>
    <message>
        <source>Figures of the finished run</source>
        <translation>Kennzahlen des beendeten Laufs</translation>
    </message>
    <message>
        <source>Compare &amp;with:</source>
        <translation>&amp;Vergleichen mit:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>No finished run yet. Reset or a change of mode ends a run and keeps it here, to compare with the next.</source>
        <translation>Noch kein beendeter Lauf. Zurücksetzen oder ein Moduswechsel beendet einen Lauf und bewahrt ihn hier auf, zum Vergleich mit dem nächsten.</translation>
    </message>
    <message numerus="yes">
        <source>Copied the figures and plots of %n runs</source>
        <translation>
            <numerusform>Kennzahlen und Verlauf von %n Lauf kopiert</numerusform>
            <numerusform>Kennzahlen und Verläufe von %n Läufen kopiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Line time (s)</source>
        <translation>Linienzeit (s)</translation>
    </message>
    <message>
        <source>Line time (min)</source>
        <translation>Linienzeit (min)</translation>
    </message>
    <message>
        <source>Line time (h)</source>
        <translation>Linienzeit (h)</translation>
    </message>
    <message>
        <source>Not run</source>
        <translation>Nicht gelaufen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>Running time</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Standing time</source>
        <translation>Stillstandszeit</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Verfügbarkeit</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Not measurable yet</source>
        <translation>Noch nicht messbar</translation>
    </message>
    <message>
        <source>Devices packed</source>
        <translation>Verpackte Geräte</translation>
    </message>
    <message>
        <source>Cartons closed</source>
        <translation>Geschlossene Faltschachteln</translation>
    </message>
    <message>
        <source>Cases closed</source>
        <translation>Geschlossene Versandkartons</translation>
    </message>
    <message>
        <source>Pallets completed</source>
        <translation>Fertige Paletten</translation>
    </message>
    <message>
        <source>Throughput while running</source>
        <translation>Durchsatz im Lauf</translation>
    </message>
    <message>
        <source>%1 devices/min at a mean set speed of %2 devices/min</source>
        <translation>%1 Geräte/min bei einem mittleren eingestellten Takt von %2 Geräte/min</translation>
    </message>
    <message>
        <source>Not measurable: the line has not run a second</source>
        <translation>Nicht messbar: Die Linie ist noch keine Sekunde gelaufen</translation>
    </message>
    <message>
        <source>First stop</source>
        <translation>Erster Stopp</translation>
    </message>
    <message>
        <source>%1, after %2</source>
        <comment>a stop, after how long</comment>
        <translation>%1, nach %2</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>No stop</source>
        <translation>Kein Stopp</translation>
    </message>
    <message numerus="yes">
        <source>%n stops, standing %1 in all, longest %2</source>
        <translation>
            <numerusform>%n Stopp, Stillstand insgesamt %1, längster %2</numerusform>
            <numerusform>%n Stopps, Stillstand insgesamt %1, längster %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Stops not shown in the plot</source>
        <translation>Im Verlauf nicht gezeigte Stopps</translation>
    </message>
    <message>
        <source>Supply actions not shown in the plot</source>
        <translation>Im Verlauf nicht gezeigte Nachschubaktionen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Mean set speed (%)</source>
        <translation>Mittlerer eingestellter Takt (%)</translation>
    </message>
    <message>
        <source>Running time (s)</source>
        <translation>Laufzeit (s)</translation>
    </message>
    <message>
        <source>Standing time (s)</source>
        <translation>Stillstandszeit (s)</translation>
    </message>
    <message>
        <source>Availability (%)</source>
        <translation>Verfügbarkeit (%)</translation>
    </message>
    <message>
        <source>Throughput while running (devices/min)</source>
        <translation>Durchsatz im Lauf (Geräte/min)</translation>
    </message>
    <message>
        <source>Mean set speed while running (devices/min)</source>
        <translation>Mittlerer eingestellter Takt im Lauf (Geräte/min)</translation>
    </message>
    <message>
        <source>First stop after (s)</source>
        <translation>Erster Stopp nach (s)</translation>
    </message>
    <message>
        <source>%1: stops</source>
        <translation>%1: Stopps</translation>
    </message>
    <message>
        <source>%1: standing (s)</source>
        <translation>%1: Stillstand (s)</translation>
    </message>
    <message>
        <source>%1: longest (s)</source>
        <translation>%1: längster (s)</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <source>Run %1: %2, mean set speed %3 %</source>
        <translation>Lauf %1: %2, mittlerer eingestellter Takt %3 %</translation>
    </message>
    <message>
        <source>Run %1: %2</source>
        <translation>Lauf %1: %2</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Forecast ahead</source>
        <translation>Prognose</translation>
    </message>
    <message>
        <source>Copied this run&apos;s levels over time</source>
        <translation>Füllstände dieses Laufs im Zeitverlauf kopiert</translation>
    </message>
    <message>
        <source>Stop in force</source>
        <translation>Geltender Stopp</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Operator&apos;s reaction time (s)</source>
        <translation>Reaktionszeit des Bedieners (s)</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <comment>reaction times, the next</comment>
        <translation>%1, dann %2</translation>
    </message>
    <message>
        <source>%1, operator after %2</source>
        <comment>a run&apos;s title, the operator&apos;s reaction times</comment>
        <translation>%1, Bediener nach %2</translation>
    </message>
    <message>
        <source>Supply actions, marked up to %1</source>
        <translation>Nachschubaktionen, markiert bis %1</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Exercise: span (s)</source>
        <translation>Übung: Dauer (s)</translation>
    </message>
    <message>
        <source>Exercise: standing allowed (s)</source>
        <translation>Übung: erlaubter Stillstand (s)</translation>
    </message>
    <message>
        <source>Exercise: forecasts shown</source>
        <translation>Übung: Prognosen gezeigt</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Exercise: done (s)</source>
        <translation>Übung: absolviert (s)</translation>
    </message>
    <message>
        <source>Exercise: goal reached</source>
        <translation>Übung: Ziel erreicht</translation>
    </message>
    <message>
        <source>Exercise: running (%)</source>
        <translation>Übung: Laufanteil (%)</translation>
    </message>
    <message>
        <source>Exercise: stops</source>
        <translation>Übung: Stopps</translation>
    </message>
    <message>
        <source>Exercise: warnings</source>
        <translation>Übung: Warnungen</translation>
    </message>
    <message>
        <source>Exercise: warnings answered</source>
        <translation>Übung: beantwortete Warnungen</translation>
    </message>
    <message>
        <source>Exercise: warnings missed</source>
        <translation>Übung: verpasste Warnungen</translation>
    </message>
    <message>
        <source>Exercise: mean reaction (s)</source>
        <translation>Übung: mittlere Reaktion (s)</translation>
    </message>
    <message>
        <source>Exercise: worst reaction (s)</source>
        <translation>Übung: längste Reaktion (s)</translation>
    </message>
    <message>
        <source>Exercise: presses that changed nothing</source>
        <translation>Übung: wirkungslose Klicks</translation>
    </message>
    <message>
        <source>Exercise: forecast asked (F7)</source>
        <translation>Übung: Prognose abgefragt (F7)</translation>
    </message>
    <message>
        <source>Exercise: time scales used</source>
        <translation>Übung: genutzte Zeitraffer</translation>
    </message>
    <message>
        <source>Exercise: try</source>
        <translation>Übung: Versuch</translation>
    </message>
    <message>
        <source>Par: reaction time (s)</source>
        <translation>Vergleich: Reaktionszeit (s)</translation>
    </message>
    <message>
        <source>Par: stops</source>
        <translation>Vergleich: Stopps</translation>
    </message>
    <message>
        <source>Par: running (%)</source>
        <translation>Vergleich: Laufanteil (%)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy both runs&apos; figures and plots</source>
        <translation>Kennzahlen und Verläufe beider Läufe kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Levels</source>
        <translation>&amp;Füllstände kopieren</translation>
    </message>
    <message>
        <source>Copy this run&apos;s levels over time, a row a sample</source>
        <translation>Die Füllstände dieses Laufs im Zeitverlauf kopieren, eine Zeile je Messpunkt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the run record</source>
        <translation>Das Laufprotokoll schließen</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>answered</source>
        <translation>beantwortet</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>verpasst</translation>
    </message>
    <message>
        <source>neither</source>
        <translation>keins von beiden</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Lernender</translation>
    </message>
    <message>
        <source>Goal: span (s)</source>
        <translation>Ziel: Dauer (s)</translation>
    </message>
    <message>
        <source>Goal: standing allowed (s)</source>
        <translation>Ziel: erlaubter Stillstand (s)</translation>
    </message>
    <message>
        <source>Forecasts</source>
        <translation>Prognosen</translation>
    </message>
    <message>
        <source>shown</source>
        <translation>gezeigt</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>verborgen</translation>
    </message>
    <message>
        <source>Running (s)</source>
        <translation>Lauf (s)</translation>
    </message>
    <message>
        <source>Standing (s)</source>
        <translation>Stillstand (s)</translation>
    </message>
    <message>
        <source>Par: reaction time (s)</source>
        <translation>Vergleich: Reaktionszeit (s)</translation>
    </message>
    <message>
        <source>Par: stops</source>
        <translation>Vergleich: Stopps</translation>
    </message>
    <message>
        <source>Par: running (%)</source>
        <translation>Vergleich: Laufanteil (%)</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Onset (s)</source>
        <translation>Beginn (s)</translation>
    </message>
    <message>
        <source>First action (s)</source>
        <translation>Erste Handlung (s)</translation>
    </message>
    <message>
        <source>Reaction (s)</source>
        <translation>Reaktion (s)</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Standing it cost (s)</source>
        <translation>Verursachter Stillstand (s)</translation>
    </message>
</context>
<context>
    <name>SetUpWindow</name>
    <message>
        <source>Defaults, %1, %2</source>
        <comment>mode, speed</comment>
        <translation>Standardwerte, %1, %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>starting point, mode, speed</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Set Up the Line - Tolvane Simulator</source>
        <translation>Linie einrichten - Tolvane Simulator</translation>
    </message>
    <message>
        <source>Own set-up</source>
        <translation>Eigene Einrichtung</translation>
    </message>
    <message>
        <source>Start &amp;from:</source>
        <translation>&amp;Ausgangslage:</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Modus:</translation>
    </message>
    <message>
        <source>The speed, as the presses of Speed +10% or Speed -10% give it</source>
        <translation>Der Takt, wie ihn Klicks auf Takt +10 % oder Takt -10 % ergeben</translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation>Ta&amp;kt:</translation>
    </message>
    <message>
        <source>&amp;Trays at the infeed:</source>
        <translation>&amp;Trays im Zulauf:</translation>
    </message>
    <message>
        <source>Devices in the active tra&amp;y:</source>
        <translation>Geräte im aktuellen Tra&amp;y:</translation>
    </message>
    <message>
        <source>Empty trays on the &amp;outfeed:</source>
        <translation>Leere Trays im A&amp;uslauf:</translation>
    </message>
    <message>
        <source>&amp;Cartons in the magazine:</source>
        <translation>&amp;Faltschachteln im Magazin:</translation>
    </message>
    <message>
        <source>&amp;IFUs in the loader:</source>
        <translation>&amp;IFUs im Einleger:</translation>
    </message>
    <message>
        <source>Ca&amp;ses in the magazine:</source>
        <translation>&amp;Versandkartons im Magazin:</translation>
    </message>
    <message>
        <source>Devices in the current ca&amp;rton:</source>
        <translation>Geräte in der aktuellen Falts&amp;chachtel:</translation>
    </message>
    <message>
        <source>Cartons in the current cas&amp;e:</source>
        <translation>Faltschachteln im aktuellen V&amp;ersandkarton:</translation>
    </message>
    <message>
        <source>Cases on the pa&amp;llet:</source>
        <translation>Versandkartons auf der Pa&amp;lette:</translation>
    </message>
    <message>
        <source>What the set-up will do</source>
        <translation>Was die Einrichtung bewirkt</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>Stan&amp;dardwerte</translation>
    </message>
    <message>
        <source>Fill in the line&apos;s start values, at 100 %, in 4-Pack</source>
        <translation>Die Startwerte der Linie eintragen, bei 100 %, im 4-Pack</translation>
    </message>
    <message>
        <source>From the Li&amp;ne</source>
        <translation>Von der Li&amp;nie</translation>
    </message>
    <message>
        <source>Fill in the line as it stands now</source>
        <translation>Die Linie eintragen, wie sie jetzt steht</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy this set-up as a line of text</source>
        <translation>Diese Einrichtung als Textzeile kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Fill in the set-up on the clipboard</source>
        <translation>Die Einrichtung aus der Zwischenablage eintragen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Make this the line&apos;s set-up, and put the line in its state: a new run</source>
        <translation>Diese Einrichtung für die Linie übernehmen und die Linie in diesen Zustand versetzen: ein neuer Lauf</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Applied: %1</source>
        <translation>Übernommen: %1</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>etwa %1</translation>
    </message>
    <message>
        <source>Started, the line does not stop at this speed.</source>
        <translation>Gestartet stoppt die Linie bei diesem Takt nicht.</translation>
    </message>
    <message>
        <source>Started, it stops after %1: %2, %3.</source>
        <translation>Gestartet stoppt sie nach %1: %2, %3.</translation>
    </message>
    <message>
        <source>%1 after %2</source>
        <comment>a box, when it would stop the line</comment>
        <translation>%1 nach %2</translation>
    </message>
    <message>
        <source>Then, each as it would stop the line: %1.</source>
        <translation>Danach, jeweils wann es die Linie stoppen würde: %1.</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Kopiert: %1</translation>
    </message>
    <message>
        <source>Pasted: %1</source>
        <translation>Eingefügt: %1</translation>
    </message>
    <message>
        <source>This is no set-up: a set-up is one line that begins with &quot;tolvane-setup %1&quot;</source>
        <translation>Dies ist keine Einrichtung: Eine Einrichtung ist eine Zeile, die mit &quot;tolvane-setup %1&quot; beginnt</translation>
    </message>
    <message>
        <source>mode: &quot;%1&quot; is no mode; it is 4-Pack or 1-Pack</source>
        <translation>mode: &quot;%1&quot; ist kein Modus; er lautet 4-Pack oder 1-Pack</translation>
    </message>
    <message>
        <source>%1: the set-up has no &quot;%1=&quot; where it belongs</source>
        <translation>%1: Der Einrichtung fehlt &quot;%1=&quot; an seiner Stelle</translation>
    </message>
    <message>
        <source>speed: &quot;%1&quot; is no number of presses; it is 0, +1 to +15 or -1 to -22</source>
        <translation>speed: &quot;%1&quot; ist keine Zahl von Klicks; sie lautet 0, +1 bis +15 oder -1 bis -22</translation>
    </message>
    <message>
        <source>version: &quot;%1&quot; is no version number</source>
        <translation>version: &quot;%1&quot; ist keine Versionsnummer</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no count; it is a whole number without sign or leading zeros</source>
        <translation>%1: &quot;%2&quot; ist keine Anzahl; sie ist eine ganze Zahl ohne Vorzeichen oder führende Nullen</translation>
    </message>
    <message>
        <source>tray: %1 devices in the active tray, where the infeed holds no tray (it is 0 then)</source>
        <translation>tray: %1 Geräte im aktuellen Tray, obwohl der Zulauf kein Tray hat (dann ist es 0)</translation>
    </message>
    <message>
        <source>speed: %1 is more presses of Speed -10% than a set-up takes (%2)</source>
        <translation>speed: %1 sind mehr Klicks auf Takt -10 %, als eine Einrichtung zulässt (%2)</translation>
    </message>
    <message>
        <source>tray: %1 is fewer devices than an active tray holds (%2)</source>
        <translation>tray: %1 sind weniger Geräte, als ein aktuelles Tray hält (%2)</translation>
    </message>
    <message>
        <source>speed: %1 is more presses of Speed +10% than a set-up takes (+%2)</source>
        <translation>speed: %1 sind mehr Klicks auf Takt +10 %, als eine Einrichtung zulässt (+%2)</translation>
    </message>
    <message>
        <source>trays: %1 is more than the infeed holds (%2)</source>
        <translation>trays: %1 sind mehr, als der Zulauf fasst (%2)</translation>
    </message>
    <message>
        <source>tray: %1 is more than a tray holds (%2)</source>
        <translation>tray: %1 sind mehr, als ein Tray fasst (%2)</translation>
    </message>
    <message>
        <source>outfeed: %1 is more than the outfeed holds (%2)</source>
        <translation>outfeed: %1 sind mehr, als der Auslauf fasst (%2)</translation>
    </message>
    <message>
        <source>cartons: %1 is more than the magazine holds (%2)</source>
        <translation>cartons: %1 sind mehr, als das Magazin fasst (%2)</translation>
    </message>
    <message>
        <source>ifus: %1 is more than the loader holds (%2)</source>
        <translation>ifus: %1 sind mehr, als der Einleger fasst (%2)</translation>
    </message>
    <message>
        <source>cases: %1 is more than the magazine holds (%2)</source>
        <translation>cases: %1 sind mehr, als das Magazin fasst (%2)</translation>
    </message>
    <message>
        <source>carton: %1 is more than a %3 carton holds before it closes (%2)</source>
        <translation>carton: %1 sind mehr, als eine %3-Faltschachtel vor dem Schließen fasst (%2)</translation>
    </message>
    <message>
        <source>case: %1 is more than a %3 case holds before it closes (%2)</source>
        <translation>case: %1 sind mehr, als ein %3-Versandkarton vor dem Schließen fasst (%2)</translation>
    </message>
    <message>
        <source>pallet: %1 is more than the pallet holds (%2)</source>
        <translation>pallet: %1 sind mehr, als die Palette fasst (%2)</translation>
    </message>
    <message numerus="yes">
        <source>This is %n lines; a set-up is one line: copy one of them</source>
        <translation>
            <numerusform>Dies ist %n Zeile; eine Einrichtung ist eine Zeile: kopieren Sie eine davon</numerusform>
            <numerusform>Dies sind %n Zeilen; eine Einrichtung ist eine Zeile: kopieren Sie eine davon</numerusform>
        </translation>
    </message>
    <message>
        <source>version: two spaces in a row before the version; a set-up&apos;s words are parted by one space</source>
        <translation>version: Zwei Leerzeichen hintereinander vor der Version; die Wörter einer Einrichtung trennt ein Leerzeichen</translation>
    </message>
    <message>
        <source>%1: two spaces in a row before &quot;%1=&quot;; a set-up&apos;s words are parted by one space</source>
        <translation>%1: Zwei Leerzeichen hintereinander vor &quot;%1=&quot;; die Wörter einer Einrichtung trennt ein Leerzeichen</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>%4: %1 is less than %2</source>
        <translation>%4: %1 ist weniger als %2</translation>
    </message>
    <message>
        <source>version: set-ups of version %1 are not known here; this program reads set-ups up to version %2</source>
        <translation>version: Einrichtungen der Version %1 sind hier unbekannt; dieses Programm liest Einrichtungen bis Version %2</translation>
    </message>
    <message>
        <source>Start E&amp;xercise</source>
        <translation>Ü&amp;bung starten</translation>
    </message>
    <message>
        <source>Apply this set-up and start an exercise from it: its goal, the trainee the operator</source>
        <translation>Diese Einrichtung übernehmen und eine Übung damit starten: ihr Ziel, der Lernende als Bediener</translation>
    </message>
    <message>
        <source>Its own exercise &amp;goal</source>
        <translation>Eigenes Übungs&amp;ziel</translation>
    </message>
    <message>
        <source>An exercise from this set-up keeps to this goal; without one of its own it takes its starting point&apos;s</source>
        <translation>Eine Übung mit dieser Einrichtung hält sich an dieses Ziel; ohne eigenes gilt das ihrer Ausgangslage</translation>
    </message>
    <message>
        <source>D&amp;uration, running and standing:</source>
        <translation>Da&amp;uer, Lauf und Stillstand:</translation>
    </message>
    <message>
        <source> s</source>
        <comment>seconds</comment>
        <translation> s</translation>
    </message>
    <message>
        <source>Standing allo&amp;wed in all:</source>
        <translation>Erlaubter Still&amp;stand insgesamt:</translation>
    </message>
    <message>
        <source>Show the forecasts (&amp;help)</source>
        <translation>Prognosen zeigen (&amp;Hilfe)</translation>
    </message>
    <message>
        <source>The boxes&apos; countdowns, the coming stops, F7 and what screen readers are told of them</source>
        <translation>Die Countdowns der Felder, die kommenden Stopps, F7 und was Bildschirmleser davon hören</translation>
    </message>
    <message>
        <source>The par operator&apos;s reaction time</source>
        <translation>Reaktionszeit des Vergleichsbedieners</translation>
    </message>
    <message>
        <source>The par operator acts after:</source>
        <translation>Der Vergleichsbediener handelt nach:</translation>
    </message>
    <message>
        <source>span: %1 s is longer than an exercise lasts: %5 s to %6 s</source>
        <translation>span: %1 s ist länger, als eine Übung dauert: %5 s bis %6 s</translation>
    </message>
    <message>
        <source>span: %1 s is shorter than an exercise lasts: %5 s to %6 s</source>
        <translation>span: %1 s ist kürzer, als eine Übung dauert: %5 s bis %6 s</translation>
    </message>
    <message>
        <source>standing: %1 s is more than the span of the exercise (%2 s)</source>
        <translation>standing: %1 s sind mehr als die Dauer der Übung (%2 s)</translation>
    </message>
    <message>
        <source>par: %1 s is a slower reaction than the par operator may have (%2 s)</source>
        <translation>par: %1 s ist eine langsamere Reaktion, als der Vergleichsbediener haben darf (%2 s)</translation>
    </message>
    <message>
        <source>help: &quot;%1&quot; is neither shown nor hidden</source>
        <translation>help: &quot;%1&quot; ist weder shown noch hidden</translation>
    </message>
    <message>
        <source>The set-up ends with &quot;%1=&quot;; &quot;%2&quot; follows it</source>
        <translation>Die Einrichtung endet mit &quot;%1=&quot;; &quot;%2&quot; folgt darauf</translation>
    </message>
    <message>
        <source>The exercise&apos;s span of line time: typed in min, h or s (&quot;90 s&quot;, &quot;1 h 30 min&quot;)</source>
        <translation>Die Dauer der Übung in Linienzeit: in min, h oder s eingegeben (&quot;90 s&quot;, &quot;1 h 30 min&quot;)</translation>
    </message>
</context>
<context>
    <name>SpeedBox</name>
    <message>
        <source>speed: %1 % is between two presses of 10 %; taken as the nearest, %2</source>
        <translation>speed: %1 % liegt zwischen zwei Schritten von 10 %; genommen wird der nächste, %2</translation>
    </message>
    <message>
        <source>speed: %1 is outside the speeds a set-up takes, %2 to %3</source>
        <translation>speed: %1 liegt außerhalb der Geschwindigkeiten einer Einrichtung, %2 bis %3</translation>
    </message>
</context>
<context>
    <name>TolvaneSimulator</name>
    <message>
        <source>Current tray: none</source>
        <translation>Aktuelles Tray: keines</translation>
    </message>
    <message numerus="yes">
        <source>Current tray: %1 / %n devices</source>
        <translation>
            <numerusform>Aktuelles Tray: %1 / %n Gerät</numerusform>
            <numerusform>Aktuelles Tray: %1 / %n Geräte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trays, %1 devices remaining</source>
        <translation>
            <numerusform>%n Tray, %1 Geräte verbleibend</numerusform>
            <numerusform>%n Trays, %1 Geräte verbleibend</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of line time</source>
        <comment>a duration</comment>
        <translation>%1 Linienzeit</translation>
    </message>
    <message>
        <source>Stops the line at the next tick</source>
        <translation>Stoppt die Linie im nächsten Takt</translation>
    </message>
    <message>
        <source>Then at the next tick</source>
        <translation>Danach im nächsten Takt</translation>
    </message>
    <message>
        <source>Stops the line in %1</source>
        <translation>Stoppt die Linie in %1</translation>
    </message>
    <message>
        <source>Then in %1</source>
        <translation>Danach in %1</translation>
    </message>
    <message>
        <source>First out: stopped the line</source>
        <translation>Erstursache: hat die Linie gestoppt</translation>
    </message>
    <message>
        <source>Also full: stops the line too</source>
        <translation>Auch voll: stoppt die Linie ebenfalls</translation>
    </message>
    <message>
        <source>Also empty: stops the line too</source>
        <translation>Auch leer: stoppt die Linie ebenfalls</translation>
    </message>
    <message>
        <source>Fast-forward to the next warning (%1 stops it)</source>
        <translation>Schnellvorlauf bis zur nächsten Warnung (%1 beendet ihn)</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Line Speed: %1 devices/min (%2%)</source>
        <translation>Linientakt: %1 Geräte/min (%2 %)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a box&apos;s name: what it says</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 / %2 %3</source>
        <comment>count / maximum unit</comment>
        <translation>%1 / %2 %3</translation>
    </message>
    <message>
        <source>Tolvane Simulator</source>
        <translation>Tolvane Simulator</translation>
    </message>
    <message>
        <source>Fast-forward runs a running line: press Start first</source>
        <translation>Der Schnellvorlauf braucht eine laufende Linie: erst Start drücken</translation>
    </message>
    <message>
        <source>No stop and no warning within an hour of line time</source>
        <translation>Kein Stopp und keine Warnung innerhalb einer Stunde Linienzeit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start the line</source>
        <translation>Die Linie starten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause the line</source>
        <translation>Die Linie anhalten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Speed +10%</source>
        <translation>Takt +10 %</translation>
    </message>
    <message>
        <source>Raise the speed by 10%</source>
        <translation>Den Takt um 10 % erhöhen</translation>
    </message>
    <message>
        <source>Speed -10%</source>
        <translation>Takt -10 %</translation>
    </message>
    <message>
        <source>Lower the speed by 10%</source>
        <translation>Den Takt um 10 % senken</translation>
    </message>
    <message>
        <source>Choose %1 (this resets the line)</source>
        <translation>%1 wählen (setzt die Linie zurück)</translation>
    </message>
    <message>
        <source>Mode %1</source>
        <translation>Modus %1</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Prognose</translation>
    </message>
    <message>
        <source>Say when and why the line will stop if left alone</source>
        <translation>Sagen, wann und warum die Linie ohne Eingriff stoppt</translation>
    </message>
    <message>
        <source>Faster Line Time</source>
        <translation>Linienzeit schneller</translation>
    </message>
    <message>
        <source>Make line time run faster: x1, x2, x5, x10, x30, x60</source>
        <translation>Die Linienzeit schneller laufen lassen: x1, x2, x5, x10, x30, x60</translation>
    </message>
    <message>
        <source>Slower Line Time</source>
        <translation>Linienzeit langsamer</translation>
    </message>
    <message>
        <source>Make line time run slower</source>
        <translation>Die Linienzeit langsamer laufen lassen</translation>
    </message>
    <message>
        <source>Fast-Forward</source>
        <translation>Schnellvorlauf</translation>
    </message>
    <message>
        <source>Fast-forward to the next warning or stop, then go on at x1 (again to end it)</source>
        <translation>Schnellvorlauf bis zur nächsten Warnung oder zum Stopp, danach weiter mit x1 (erneut: beenden)</translation>
    </message>
    <message>
        <source>End Fast-Forward</source>
        <translation>Schnellvorlauf beenden</translation>
    </message>
    <message>
        <source>End a fast-forward</source>
        <translation>Einen Schnellvorlauf beenden</translation>
    </message>
    <message>
        <source>Run Record</source>
        <translation>Laufprotokoll</translation>
    </message>
    <message>
        <source>Open the run record</source>
        <translation>Das Laufprotokoll öffnen</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>List the keyboard shortcuts</source>
        <translation>Die Tastenkürzel auflisten</translation>
    </message>
    <message>
        <source>About Tolvane Simulator</source>
        <translation>Über Tolvane Simulator</translation>
    </message>
    <message>
        <source>Show the version and the licence</source>
        <translation>Version und Lizenz zeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quit, from any window</source>
        <translation>Beenden, aus jedem Fenster</translation>
    </message>
    <message>
        <source>Line speed</source>
        <translation>Linientakt</translation>
    </message>
    <message>
        <source>Time x%1</source>
        <translation>Zeit x%1</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>Zeitraffer</translation>
    </message>
    <message>
        <source>How fast line time runs against the clock (%1 faster, %2 slower)</source>
        <translation>Wie schnell die Linienzeit gegenüber der Uhr läuft (%1 schneller, %2 langsamer)</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Stops the line; %1</source>
        <comment>the forecast of a box</comment>
        <translation>Stoppt die Linie; %1</translation>
    </message>
    <message>
        <source>Coming stops</source>
        <translation>Kommende Stopps</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The run record, the keyboard shortcuts and About</source>
        <translation>Das Laufprotokoll, die Tastenkürzel und Über</translation>
    </message>
    <message>
        <source>%1, in the run record</source>
        <translation>%1, im Laufprotokoll</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab</source>
        <translation>Tab und Umschalt+Tab</translation>
    </message>
    <message>
        <source>Move between the controls</source>
        <translation>Zwischen den Bedienelementen wechseln</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Press the button that has the focus</source>
        <translation>Die Schaltfläche mit dem Fokus drücken</translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation>Links und Rechts</translation>
    </message>
    <message>
        <source>Move along a row of buttons; in the mode row, choose a mode</source>
        <translation>In einer Reihe von Schaltflächen wandern; in der Modusreihe einen Modus wählen</translation>
    </message>
    <message>
        <source>Close it</source>
        <translation>Ihn schließen</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts - Tolvane Simulator</source>
        <translation>Tastenkürzel - Tolvane Simulator</translation>
    </message>
    <message>
        <source>Tolvane Simulator %1</source>
        <translation>Tolvane Simulator %1</translation>
    </message>
    <message>
        <source>Watch the end of a packaging line, and see which supply or buffer stops it first.</source>
        <translation>Beobachten Sie das Ende einer Verpackungslinie und sehen Sie, welcher Vorrat oder Puffer sie zuerst stoppt.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later (%1).</source>
        <translation>Lizenz: GNU General Public License, Version 3 oder später (%1).</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>two keys</comment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <comment>what a bar measures: count of maximum</comment>
        <translation>%1: %2 von %3</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>a box&apos;s name, when it stops the line</comment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 at the next tick</source>
        <translation>%1 im nächsten Takt</translation>
    </message>
    <message>
        <source>%1 at once</source>
        <translation>%1 sofort</translation>
    </message>
    <message>
        <source>%1: stops the line in %2</source>
        <translation>%1: stoppt die Linie in %2</translation>
    </message>
    <message>
        <source>%1: stops the line at the next tick</source>
        <translation>%1: stoppt die Linie im nächsten Takt</translation>
    </message>
    <message>
        <source>%1: stops the line too, in %2</source>
        <translation>%1: stoppt die Linie ebenfalls, in %2</translation>
    </message>
    <message>
        <source>%1: stops the line too, at the next tick</source>
        <translation>%1: stoppt die Linie ebenfalls, im nächsten Takt</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Als Nächstes: %1</translation>
    </message>
    <message>
        <source>If started now: %1</source>
        <translation>Bei Start jetzt: %1</translation>
    </message>
    <message>
        <source>Next, in line time: %1</source>
        <translation>Als Nächstes, in Linienzeit: %1</translation>
    </message>
    <message>
        <source>If started now, in line time: %1</source>
        <translation>Bei Start jetzt, in Linienzeit: %1</translation>
    </message>
    <message>
        <source>Already empty: nothing cleared</source>
        <translation>Schon leer: nichts geleert</translation>
    </message>
    <message>
        <source>Already full: nothing added</source>
        <translation>Schon voll: nichts hinzugefügt</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <comment>what was done: the status, the speed</comment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>at once</source>
        <translation>sofort</translation>
    </message>
    <message>
        <source>in about %1</source>
        <translation>in etwa %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>Stops %1: %2</source>
        <comment>when, why</comment>
        <translation>Stoppt %1: %2</translation>
    </message>
    <message>
        <source>If started now, stops %1: %2</source>
        <comment>when, why</comment>
        <translation>Bei Start jetzt stoppt sie %1: %2</translation>
    </message>
    <message>
        <source>At this speed the line does not stop</source>
        <translation>Bei diesem Takt stoppt die Linie nicht</translation>
    </message>
    <message>
        <source>Full now</source>
        <translation>Jetzt voll</translation>
    </message>
    <message>
        <source>Empty now</source>
        <translation>Jetzt leer</translation>
    </message>
    <message>
        <source>Fills %1</source>
        <translation>Voll %1</translation>
    </message>
    <message>
        <source>If started now, fills %1</source>
        <translation>Bei Start jetzt voll %1</translation>
    </message>
    <message>
        <source>Runs out %1</source>
        <translation>Leer %1</translation>
    </message>
    <message>
        <source>If started now, runs out %1</source>
        <translation>Bei Start jetzt leer %1</translation>
    </message>
    <message>
        <source>Does not fill before the line stops</source>
        <translation>Wird nicht voll, bevor die Linie stoppt</translation>
    </message>
    <message>
        <source>Does not run out before the line stops</source>
        <translation>Wird nicht leer, bevor die Linie stoppt</translation>
    </message>
    <message>
        <source>Does not fill at this speed</source>
        <translation>Wird bei diesem Takt nicht voll</translation>
    </message>
    <message>
        <source>Does not run out at this speed</source>
        <translation>Wird bei diesem Takt nicht leer</translation>
    </message>
    <message>
        <source>%1
The run record: %2</source>
        <comment>the forecast; the key of the run record</comment>
        <translation>%1
Das Laufprotokoll: %2</translation>
    </message>
    <message>
        <source>cartons</source>
        <translation>Faltschachteln</translation>
    </message>
    <message>
        <source>Current Carton</source>
        <translation>Aktuelle Faltschachtel</translation>
    </message>
    <message>
        <source>Devices in the current carton</source>
        <translation>Geräte in der aktuellen Faltschachtel</translation>
    </message>
    <message>
        <source>devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Current Case</source>
        <translation>Aktueller Versandkarton</translation>
    </message>
    <message>
        <source>Cartons in the current case</source>
        <translation>Faltschachteln im aktuellen Versandkarton</translation>
    </message>
    <message>
        <source>%1, in a dialog</source>
        <translation>%1, in einem Dialog</translation>
    </message>
    <message>
        <source>If started now: the line does not stop at this speed</source>
        <translation>Bei Start jetzt: Bei diesem Takt hält die Linie nicht an</translation>
    </message>
    <message>
        <source>about %1</source>
        <comment>a duration</comment>
        <translation>etwa %1</translation>
    </message>
    <message>
        <source>If started now: stops in %1, %2</source>
        <comment>when, which box</comment>
        <translation>Bei Start jetzt: Stopp in %1, %2</translation>
    </message>
    <message>
        <source>If started now, in line time: stops in %1, %2</source>
        <comment>when, which box</comment>
        <translation>Bei Start jetzt, in Linienzeit: Stopp in %1, %2</translation>
    </message>
    <message>
        <source>Set Up...</source>
        <translation>Einrichten ...</translation>
    </message>
    <message>
        <source>Set up the state the line starts from</source>
        <translation>Den Zustand einrichten, in dem die Linie beginnt</translation>
    </message>
    <message>
        <source>Copy Set-up</source>
        <translation>Einrichtung kopieren</translation>
    </message>
    <message>
        <source>Copy the line&apos;s set-up as a line of text</source>
        <translation>Die Einrichtung der Linie als Textzeile kopieren</translation>
    </message>
    <message>
        <source>Copied the set-up: %1</source>
        <translation>Einrichtung kopiert: %1</translation>
    </message>
    <message>
        <source>Paste Set-up</source>
        <translation>Einrichtung einfügen</translation>
    </message>
    <message>
        <source>Set up the line as the clipboard&apos;s set-up has it</source>
        <translation>Die Linie nach der Einrichtung aus der Zwischenablage einrichten</translation>
    </message>
    <message>
        <source>Set up: %1</source>
        <translation>Eingerichtet: %1</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>Let an operator serve the line: refill, clear, replace, start</source>
        <translation>Einen Bediener die Linie versorgen lassen: auffüllen, leeren, tauschen, starten</translation>
    </message>
    <message>
        <source>Plan...</source>
        <translation>Schichtplan ...</translation>
    </message>
    <message>
        <source>Plan a shift at every speed, in both modes</source>
        <translation>Eine Schicht für jeden Takt planen, in beiden Modi</translation>
    </message>
    <message>
        <source> s</source>
        <comment>seconds</comment>
        <translation> s</translation>
    </message>
    <message>
        <source>Operator&apos;s reaction time</source>
        <translation>Reaktionszeit des Bedieners</translation>
    </message>
    <message>
        <source>How long the operator takes to act once called for</source>
        <translation>Wie lange der Bediener braucht, bis er nach einem Ruf handelt</translation>
    </message>
    <message>
        <source>Operator: off</source>
        <translation>Bediener: aus</translation>
    </message>
    <message>
        <source>Operator: acts %1 after a warning</source>
        <translation>Bediener: handelt %1 nach einer Warnung</translation>
    </message>
    <message>
        <source>Put the line back to the set-up in force, its speed included</source>
        <translation>Die Linie auf die geltende Einrichtung zurücksetzen, samt ihrem Takt</translation>
    </message>
    <message>
        <source>%1, in the plan</source>
        <translation>%1, im Plan</translation>
    </message>
    <message>
        <source>Start Exercise</source>
        <translation>Übung starten</translation>
    </message>
    <message>
        <source>Start an exercise from the set-up in force: its goal, the trainee the operator</source>
        <translation>Eine Übung mit der geltenden Einrichtung starten: ihr Ziel, der Lernende als Bediener</translation>
    </message>
    <message>
        <source>Back to the Warning</source>
        <translation>Zurück zur Warnung</translation>
    </message>
    <message>
        <source>End the Exercise? - Tolvane Simulator</source>
        <translation>Übung beenden? - Tolvane Simulator</translation>
    </message>
    <message>
        <source>Exercise - Tolvane Simulator</source>
        <translation>Übung - Tolvane Simulator</translation>
    </message>
    <message>
        <source>%1

Start the line when ready (%2).</source>
        <translation>%1

Starten Sie die Linie, wenn Sie bereit sind (%2).</translation>
    </message>
    <message>
        <source>Exercise: %1</source>
        <translation>Übung: %1</translation>
    </message>
    <message>
        <source>No earlier moment of the exercise is kept</source>
        <translation>Kein früherer Zeitpunkt der Übung ist gespeichert</translation>
    </message>
    <message>
        <source>This ends the exercise under way, and shows its score. End it?</source>
        <translation>Dies beendet die laufende Übung und zeigt ihre Wertung. Beenden?</translation>
    </message>
    <message>
        <source>The exercise goes on</source>
        <translation>Die Übung geht weiter</translation>
    </message>
    <message>
        <source>Exercise Score - Tolvane Simulator</source>
        <translation>Übungswertung - Tolvane Simulator</translation>
    </message>
    <message>
        <source>The forecasts are hidden in this exercise: read the levels</source>
        <translation>Die Prognosen sind in dieser Übung verborgen: lesen Sie die Füllstände</translation>
    </message>
    <message>
        <source>Keep the line running for %1.</source>
        <translation>Halten Sie die Linie %1 lang in Betrieb.</translation>
    </message>
    <message>
        <source>Keep the line running for %1, standing no more than %2 in all.</source>
        <translation>Halten Sie die Linie %1 lang in Betrieb, mit insgesamt höchstens %2 Stillstand.</translation>
    </message>
    <message>
        <source>The forecasts are hidden: read the levels.</source>
        <translation>Die Prognosen sind verborgen: lesen Sie die Füllstände.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Exercise given up</source>
        <translation>Übung aufgegeben</translation>
    </message>
    <message>
        <source>Exercise over: goal reached</source>
        <translation>Übung vorbei: Ziel erreicht</translation>
    </message>
    <message>
        <source>Exercise over: goal missed</source>
        <translation>Übung vorbei: Ziel verfehlt</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Running for %1</source>
        <translation>%1 in Betrieb</translation>
    </message>
    <message>
        <source>Running for %1, standing no more than %2</source>
        <translation>%1 in Betrieb, höchstens %2 Stillstand</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Under way: %1 of %2</source>
        <translation>Läuft: %1 von %2</translation>
    </message>
    <message>
        <source>Given up after %1</source>
        <translation>Aufgegeben nach %1</translation>
    </message>
    <message>
        <source>Goal reached</source>
        <translation>Ziel erreicht</translation>
    </message>
    <message>
        <source>Goal missed: stood %1</source>
        <translation>Ziel verfehlt: %1 Stillstand</translation>
    </message>
    <message>
        <source>Against the par</source>
        <translation>Im Vergleich</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Reaction to a warning</source>
        <translation>Reaktion auf eine Warnung</translation>
    </message>
    <message>
        <source>No action on a box that warned</source>
        <translation>Keine Aktion an einem warnenden Feld</translation>
    </message>
    <message>
        <source>Presses that changed nothing</source>
        <translation>Wirkungslose Klicks</translation>
    </message>
    <message>
        <source>Forecast asked (F7)</source>
        <translation>Prognose abgefragt (F7)</translation>
    </message>
    <message>
        <source>x%1</source>
        <translation>x%1</translation>
    </message>
    <message>
        <source>Time scales used</source>
        <translation>Genutzte Zeitraffer</translation>
    </message>
    <message>
        <source>Forecasts</source>
        <translation>Prognosen</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Gezeigt</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <source>Tries</source>
        <translation>Versuche</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exercise: %1 of %2, %n stops</source>
        <translation>
            <numerusform>Übung: %1 von %2, %n Stopp</numerusform>
            <numerusform>Übung: %1 von %2, %n Stopps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You: %n stops, %1 running.</source>
        <translation>
            <numerusform>Sie: %n Stopp, %1 in Betrieb.</numerusform>
            <numerusform>Sie: %n Stopps, %1 in Betrieb.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An operator acting %1 after each warning: %n stops, %2.</source>
        <translation>
            <numerusform>Ein Bediener, der %1 nach jeder Warnung handelt: %n Stopp, %2.</numerusform>
            <numerusform>Ein Bediener, der %1 nach jeder Warnung handelt: %n Stopps, %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stops, standing %1</source>
        <translation>
            <numerusform>%n Stopp, %1 Stillstand</numerusform>
            <numerusform>%n Stopps, %1 Stillstand</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings: %1 answered, %2 missed</source>
        <translation>
            <numerusform>%n Warnung: %1 beantwortet, %2 verpasst</numerusform>
            <numerusform>%n Warnungen: %1 beantwortet, %2 verpasst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings: %1 answered, %2 missed, %3 with no action and no stop</source>
        <translation>
            <numerusform>%n Warnung: %1 beantwortet, %2 verpasst, %3 ohne Aktion und ohne Stopp</numerusform>
            <numerusform>%n Warnungen: %1 beantwortet, %2 verpasst, %3 ohne Aktion und ohne Stopp</numerusform>
        </translation>
    </message>
    <message>
        <source>optional</source>
        <translation>freiwillig</translation>
    </message>
    <message>
        <source>&amp;Trainee:</source>
        <translation>&amp;Lernender:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copied the score sheet</source>
        <translation>Bewertungsbogen kopiert</translation>
    </message>
    <message>
        <source>Copy the score as a sheet for a spreadsheet (%1)</source>
        <translation>Die Bewertung als Bogen für eine Tabellenkalkulation kopieren (%1)</translation>
    </message>
    <message>
        <source>Exercise gone back from</source>
        <translation>Übung zurückgesetzt</translation>
    </message>
    <message>
        <source>Gone back at %1</source>
        <translation>Zurückgegangen bei %1</translation>
    </message>
    <message>
        <source>Fast-forward used (F8)</source>
        <translation>Schnellvorlauf genutzt (F8)</translation>
    </message>
    <message>
        <source>Back to the start of the exercise; the line is paused there.</source>
        <translation>Zurück zum Beginn der Übung; die Linie ist dort pausiert.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Back to the warning: %1, at %2; the line is paused there.</source>
        <translation>Zurück zur Warnung: %1, bei %2; die Linie ist dort pausiert.</translation>
    </message>
    <message>
        <source>Back to the warning: %1, %2 before the stop, at %3; the line is paused there.</source>
        <translation>Zurück zur Warnung: %1, %2 vor dem Stopp, bei %3; die Linie ist dort pausiert.</translation>
    </message>
    <message>
        <source>Fast-forward halted %1 before the stop; %2 runs on.</source>
        <translation>Schnellvorlauf %1 vor dem Stopp angehalten; %2 läuft weiter.</translation>
    </message>
    <message numerus="yes">
        <source>%1 on average over the %n warnings acted on, %2 at the longest</source>
        <translation>
            <numerusform>%1 im Mittel über die %n Warnung mit Handlung, %2 am längsten</numerusform>
            <numerusform>%1 im Mittel über die %n Warnungen mit Handlung, %2 am längsten</numerusform>
        </translation>
    </message>
    <message>
        <source>Put the exercise back at the last warning before now, or at its start</source>
        <translation>Die Übung auf die letzte Warnung vor jetzt zurücksetzen, oder auf ihren Beginn</translation>
    </message>
</context>
</TS>
