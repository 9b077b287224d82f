<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Commands</name>
    <message>
        <source>%1 (%2)</source>
        <comment>what it does (its key)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <comment>between two keys of one command</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DurationBox</name>
    <message>
        <source>shifts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no duration; it is a number with its unit (d, h, min, s, shifts), from %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is outside %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Line</name>
    <message>
        <source>Stopped - No infeed trays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No infeed trays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped - Pallet full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pallet full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped - Tray outfeed full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray outfeed full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped - No cartons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cartons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped - No IFUs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No IFUs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped - No cases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infeed nearly empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outfeed nearly full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartons nearly out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IFUs nearly out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cases nearly out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pallet nearly full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two stops at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Infeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices in the infeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 Trays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 trays to the infeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infeed devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray refills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray Outfeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty trays on the outfeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty trays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Outfeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the empty trays off the outfeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outfeed trays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outfeed clearings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carton Magazine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartons in the magazine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cartons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 Cartons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 cartons to the magazine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carton refills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IFU Loader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IFUs in the loader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IFUs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 IFUs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 IFUs to the loader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IFU refills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case Magazine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cases in the magazine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cases available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Cases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 cases to the magazine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case refills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished Pallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cases on the pallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Full Pallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put an empty pallet in place of the full one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pallet cases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pallets replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The infeed is nearly empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tray outfeed is nearly full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cartons are nearly out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IFUs are nearly out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cases are nearly out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pallet is nearly full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cartons and the IFUs are nearly out, both at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line starts from its start values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line starts from a set-up of the trainer&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanWindow</name>
    <message>
        <source>Plan - Tolvane Simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Shift:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator&apos;s &amp;reaction time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working out the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices per shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot of the devices per shift against the speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan&apos;s figures, a row for each speed and mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working out a shift of %1 at every speed, in both modes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2 % (%3 devices)</source>
        <comment>mode at speed (devices)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most devices in a shift of %1, with an operator who acts %2 after a call: %3. From the set-up: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices packed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartons closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cases closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pallets completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Availability (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throughput while running (devices/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: standing (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First stop after (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices per hour (devices/h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cases per hour (cases/h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift (h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator&apos;s reaction time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shift in line time, 1 h to 7 d: typed as &quot;8 h&quot;, &quot;90 min&quot;, &quot;7 d&quot; or &quot;3 shifts&quot; (of 8 h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incomplete: %1 of %2 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the plan&apos;s table and plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the plan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunRecordWindow</name>
    <message>
        <source>% of capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forecast: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supply actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Record - Tolvane Simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot of the levels over this run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures of this run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot of the levels over the finished run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures of the finished run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare &amp;with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No finished run yet. Reset or a change of mode ends a run and keeps it here, to compare with the next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Copied the figures and plots of %n runs</source>
        <translation>
            <numerusform>Copied the figures and plot of %n run</numerusform>
            <numerusform>Copied the figures and plots of %n runs</numerusform>
        </translation>
    </message>
    <message>
        <source>Line time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line time (min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line time (h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Availability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not measurable yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices packed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartons closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cases closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pallets completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throughput while running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 devices/min at a mean set speed of %2 devices/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not measurable: the line has not run a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, after %2</source>
        <comment>a stop, after how long</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n stops, standing %1 in all, longest %2</source>
        <translation>
            <numerusform>%n stop, standing %1 in all, longest %2</numerusform>
            <numerusform>%n stops, standing %1 in all, longest %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Stops not shown in the plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supply actions not shown in the plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean set speed (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Availability (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throughput while running (devices/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean set speed while running (devices/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First stop after (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: standing (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: longest (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1: %2, mean set speed %3 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forecast ahead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied this run&apos;s levels over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop in force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator&apos;s reaction time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <comment>reaction times, the next</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, operator after %2</source>
        <comment>a run&apos;s title, the operator&apos;s reaction times</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supply actions, marked up to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise: span (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise: standing allowed (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise: forecasts shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise: done (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise: goal reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise: running (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise: stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise: warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise: warnings answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise: warnings missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise: mean reaction (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise: worst reaction (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise: presses that changed nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise: forecast asked (F7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise: time scales used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise: try</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par: reaction time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par: stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par: running (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy both runs&apos; figures and plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy this run&apos;s levels over time, a row a sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the run record</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal: span (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal: standing allowed (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forecasts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par: reaction time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par: stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par: running (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onset (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First action (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reaction (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing it cost (s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetUpWindow</name>
    <message>
        <source>Defaults, %1, %2</source>
        <comment>mode, speed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>starting point, mode, speed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Up the Line - Tolvane Simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start &amp;from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed, as the presses of Speed +10% or Speed -10% give it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trays at the infeed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices in the active tra&amp;y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty trays on the &amp;outfeed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cartons in the magazine:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;IFUs in the loader:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;ses in the magazine:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices in the current ca&amp;rton:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartons in the current cas&amp;e:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cases on the pa&amp;llet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the set-up will do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in the line&apos;s start values, at 100 %, in 4-Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the Li&amp;ne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in the line as it stands now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy this set-up as a line of text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in the set-up on the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make this the line&apos;s set-up, and put the line in its state: a new run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started, the line does not stop at this speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started, it stops after %1: %2, %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 after %2</source>
        <comment>a box, when it would stop the line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then, each as it would stop the line: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is no set-up: a set-up is one line that begins with &quot;tolvane-setup %1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mode: &quot;%1&quot; is no mode; it is 4-Pack or 1-Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the set-up has no &quot;%1=&quot; where it belongs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speed: &quot;%1&quot; is no number of presses; it is 0, +1 to +15 or -1 to -22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version: &quot;%1&quot; is no version number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no count; it is a whole number without sign or leading zeros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tray: %1 devices in the active tray, where the infeed holds no tray (it is 0 then)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speed: %1 is more presses of Speed -10% than a set-up takes (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tray: %1 is fewer devices than an active tray holds (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speed: %1 is more presses of Speed +10% than a set-up takes (+%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trays: %1 is more than the infeed holds (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tray: %1 is more than a tray holds (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outfeed: %1 is more than the outfeed holds (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cartons: %1 is more than the magazine holds (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ifus: %1 is more than the loader holds (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cases: %1 is more than the magazine holds (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>carton: %1 is more than a %3 carton holds before it closes (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>case: %1 is more than a %3 case holds before it closes (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pallet: %1 is more than the pallet holds (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>This is %n lines; a set-up is one line: copy one of them</source>
        <translation>
            <numerusform>This is %n line; a set-up is one line: copy one of them</numerusform>
            <numerusform>This is %n lines; a set-up is one line: copy one of them</numerusform>
        </translation>
    </message>
    <message>
        <source>version: two spaces in a row before the version; a set-up&apos;s words are parted by one space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: two spaces in a row before &quot;%1=&quot;; a set-up&apos;s words are parted by one space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%4: %1 is less than %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version: set-ups of version %1 are not known here; this program reads set-ups up to version %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start E&amp;xercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply this set-up and start an exercise from it: its goal, the trainee the operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its own exercise &amp;goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An exercise from this set-up keeps to this goal; without one of its own it takes its starting point&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;uration, running and standing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <comment>seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing allo&amp;wed in all:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the forecasts (&amp;help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The boxes&apos; countdowns, the coming stops, F7 and what screen readers are told of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The par operator&apos;s reaction time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The par operator acts after:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>span: %1 s is longer than an exercise lasts: %5 s to %6 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>span: %1 s is shorter than an exercise lasts: %5 s to %6 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standing: %1 s is more than the span of the exercise (%2 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>par: %1 s is a slower reaction than the par operator may have (%2 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>help: &quot;%1&quot; is neither shown nor hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The set-up ends with &quot;%1=&quot;; &quot;%2&quot; follows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exercise&apos;s span of line time: typed in min, h or s (&quot;90 s&quot;, &quot;1 h 30 min&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeedBox</name>
    <message>
        <source>speed: %1 % is between two presses of 10 %; taken as the nearest, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speed: %1 is outside the speeds a set-up takes, %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TolvaneSimulator</name>
    <message>
        <source>Current tray: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Current tray: %1 / %n devices</source>
        <translation>
            <numerusform>Current tray: %1 / %n devices</numerusform>
            <numerusform>Current tray: %1 / %n devices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trays, %1 devices remaining</source>
        <translation>
            <numerusform>%n trays, %1 devices remaining</numerusform>
            <numerusform>%n trays, %1 devices remaining</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of line time</source>
        <comment>a duration</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the line at the next tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then at the next tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the line in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First out: stopped the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also full: stops the line too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also empty: stops the line too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast-forward to the next warning (%1 stops it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Speed: %1 devices/min (%2%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a box&apos;s name: what it says</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2 %3</source>
        <comment>count / maximum unit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvane Simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast-forward runs a running line: press Start first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No stop and no warning within an hour of line time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed +10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise the speed by 10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed -10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower the speed by 10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose %1 (this resets the line)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say when and why the line will stop if left alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster Line Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make line time run faster: x1, x2, x5, x10, x30, x60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower Line Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make line time run slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast-Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast-forward to the next warning or stop, then go on at x1 (again to end it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Fast-Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End a fast-forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the run record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tolvane Simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and the licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit, from any window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How fast line time runs against the clock (%1 faster, %2 slower)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the line; %1</source>
        <comment>the forecast of a box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coming stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run record, the keyboard shortcuts and About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, in the run record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab and Shift+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move between the controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the button that has the focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move along a row of buttons; in the mode row, choose a mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcuts - Tolvane Simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolvane Simulator %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch the end of a packaging line, and see which supply or buffer stops it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>two keys</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <comment>what a bar measures: count of maximum</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>a box&apos;s name, when it stops the line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at the next tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: stops the line in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: stops the line at the next tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: stops the line too, in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: stops the line too, at the next tick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If started now: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next, in line time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If started now, in line time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already empty: nothing cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already full: nothing added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <comment>what was done: the status, the speed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in about %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops %1: %2</source>
        <comment>when, why</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If started now, stops %1: %2</source>
        <comment>when, why</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At this speed the line does not stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fills %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If started now, fills %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs out %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If started now, runs out %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does not fill before the line stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does not run out before the line stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does not fill at this speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does not run out at this speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
The run record: %2</source>
        <comment>the forecast; the key of the run record</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cartons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Carton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices in the current carton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartons in the current case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, in a dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If started now: the line does not stop at this speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1</source>
        <comment>a duration</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If started now: stops in %1, %2</source>
        <comment>when, which box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If started now, in line time: stops in %1, %2</source>
        <comment>when, which box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up the state the line starts from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the line&apos;s set-up as a line of text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied the set-up: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up the line as the clipboard&apos;s set-up has it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let an operator serve the line: refill, clear, replace, start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan a shift at every speed, in both modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <comment>seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator&apos;s reaction time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long the operator takes to act once called for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator: off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator: acts %1 after a warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the line back to the set-up in force, its speed included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, in the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start an exercise from the set-up in force: its goal, the trainee the operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the Exercise? - Tolvane Simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise - Tolvane Simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Start the line when ready (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No earlier moment of the exercise is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This ends the exercise under way, and shows its score. End it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exercise goes on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise Score - Tolvane Simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The forecasts are hidden in this exercise: read the levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the line running for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the line running for %1, standing no more than %2 in all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The forecasts are hidden: read the levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise given up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise over: goal reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise over: goal missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running for %1, standing no more than %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under way: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given up after %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal missed: stood %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Against the par</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reaction to a warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No action on a box that warned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presses that changed nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forecast asked (F7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time scales used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forecasts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tries</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exercise: %1 of %2, %n stops</source>
        <translation>
            <numerusform>Exercise: %1 of %2, %n stop</numerusform>
            <numerusform>Exercise: %1 of %2, %n stops</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You: %n stops, %1 running.</source>
        <translation>
            <numerusform>You: %n stop, %1 running.</numerusform>
            <numerusform>You: %n stops, %1 running.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An operator acting %1 after each warning: %n stops, %2.</source>
        <translation>
            <numerusform>An operator acting %1 after each warning: %n stop, %2.</numerusform>
            <numerusform>An operator acting %1 after each warning: %n stops, %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stops, standing %1</source>
        <translation>
            <numerusform>%n stop, standing %1</numerusform>
            <numerusform>%n stops, standing %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings: %1 answered, %2 missed</source>
        <translation>
            <numerusform>%n warning: %1 answered, %2 missed</numerusform>
            <numerusform>%n warnings: %1 answered, %2 missed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings: %1 answered, %2 missed, %3 with no action and no stop</source>
        <translation>
            <numerusform>%n warning: %1 answered, %2 missed, %3 with no action and no stop</numerusform>
            <numerusform>%n warnings: %1 answered, %2 missed, %3 with no action and no stop</numerusform>
        </translation>
    </message>
    <message>
        <source>optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trainee:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied the score sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the score as a sheet for a spreadsheet (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise gone back from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gone back at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast-forward used (F8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the start of the exercise; the line is paused there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the warning: %1, at %2; the line is paused there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the warning: %1, %2 before the stop, at %3; the line is paused there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast-forward halted %1 before the stop; %2 runs on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 on average over the %n warnings acted on, %2 at the longest</source>
        <translation>
            <numerusform>%1 on average over the %n warning acted on, %2 at the longest</numerusform>
            <numerusform>%1 on average over the %n warnings acted on, %2 at the longest</numerusform>
        </translation>
    </message>
    <message>
        <source>Put the exercise back at the last warning before now, or at its start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
