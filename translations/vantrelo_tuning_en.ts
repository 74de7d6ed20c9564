<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BangChart</name>
    <message>
        <source>放电后的时间 (µs)</source>
        <translation>Time after firing (µs)</translation>
    </message>
    <message>
        <source>电容组电压 (kV)</source>
        <translation>Bank voltage (kV)</translation>
    </message>
    <message>
        <source>顶端电压 (kV)</source>
        <translation>Top voltage (kV)</translation>
    </message>
    <message>
        <source>电容组电压</source>
        <translation>Bank voltage</translation>
    </message>
    <message>
        <source>顶端电压</source>
        <translation>Top voltage</translation>
    </message>
    <message>
        <source>第一个凹口</source>
        <translation>First notch</translation>
    </message>
    <message>
        <source>填好电源、电容组和线圈，这里画出一次放电</source>
        <translation>Fill in the supply, bank and coil to draw one bang here</translation>
    </message>
    <message>
        <source>第一个凹口 %1 µs</source>
        <translation>First notch %1 µs</translation>
    </message>
</context>
<context>
    <name>FieldChart</name>
    <message>
        <source>绕线电压</source>
        <translation>Winding voltage</translation>
    </message>
    <message>
        <source>填好次级，
这里画出线圈的电场</source>
        <translation>Fill in the secondary
to draw the coil&apos;s field</translation>
    </message>
    <message>
        <source>正在算电场…</source>
        <translation>Working out the field…</translation>
    </message>
    <message>
        <source>算不出这个线圈的电场</source>
        <translation>No field for this coil</translation>
    </message>
    <message>
        <source>电场（半剖面，按比例）</source>
        <translation>Field (half section, to scale)</translation>
    </message>
    <message>
        <source>最强场强</source>
        <translation>Peak field</translation>
    </message>
    <message>
        <source>等势线：每 10 % 顶端电压</source>
        <translation>Equipotentials: 10 % steps</translation>
    </message>
    <message>
        <source>场解的半剖面，按比例：左边是线圈轴线，底边是地面。
细线是等势线，每 10 % 顶端电压一条；橙线是次级绕线上的电压分布（基频）；
红点是顶端电极表面场强最强处，起晕先从那里开始。填了房间时，墙和天花板落在画面里就画出（带斜线）。
方法：轴对称边界元静电场解（环形面元，地面用镜像），次级按分布参数模型。</source>
        <translation>The field solve&apos;s half section, to scale: the coil&apos;s axis on the left, the floor at the bottom.
The thin lines are equipotentials, one every 10 % of the top voltage; the orange line is the voltage along the winding (fundamental);
the red dot is where the top load&apos;s surface field is highest, where corona starts first. With a room given, its wall and ceiling are drawn (hatched) where they fall within the picture.
Method: axisymmetric boundary-element electrostatics (ring panels, the floor by images), the secondary as a distributed model.</translation>
    </message>
</context>
<context>
    <name>OperationEstimate</name>
    <message>
        <source>必须大于 0。</source>
        <translation>Must be above 0.</translation>
    </message>
    <message>
        <source>不能小于 0。</source>
        <translation>Must not be below 0.</translation>
    </message>
    <message>
        <source>必须大于 0.5：再小次级就不振荡了。</source>
        <translation>Must be above 0.5: below that the secondary does not ring.</translation>
    </message>
    <message>
        <source>必须不小于 0、小于 1。</source>
        <translation>Must be at least 0 and below 1.</translation>
    </message>
    <message>
        <source>耦合后有一个振荡模式被阻尼掉了：减小电阻或提高 Q。</source>
        <translation>Coupled, one mode of ringing is damped out: lower the resistance or raise Q.</translation>
    </message>
    <message>
        <source>未填耐压</source>
        <translation>no rating</translation>
    </message>
    <message>
        <source>未填耐压。</source>
        <translation>No voltage rating given.</translation>
    </message>
    <message>
        <source>会击穿</source>
        <translation>will fail</translation>
    </message>
    <message>
        <source>会击穿：耐压只有所承受电压的 %1 倍。</source>
        <translation>Will break down: its rating is only %1 times the voltage it takes.</translation>
    </message>
    <message>
        <source>偏低</source>
        <translation>marginal</translation>
    </message>
    <message>
        <source>偏低：耐压是 %1 倍，火花隙电容组通常要 2 倍以上（放电后会反向振到接近 −Vf）。</source>
        <translation>Marginal: the rating is %1 times; spark-gap banks want 2 times or more (they ring back to nearly −Vf).</translation>
    </message>
    <message>
        <source>足够</source>
        <translation>enough</translation>
    </message>
    <message>
        <source>足够：耐压是所承受电压的 %1 倍。</source>
        <translation>Enough: the rating is %1 times the voltage it takes.</translation>
    </message>
    <message>
        <source>未填额定</source>
        <translation>no rating</translation>
    </message>
    <message>
        <source>未填额定值。</source>
        <translation>No rating given.</translation>
    </message>
    <message>
        <source>超出额定</source>
        <translation>over rating</translation>
    </message>
    <message>
        <source>超出额定：是额定值的 %1 倍。</source>
        <translation>Over its rating: %1 times the rating.</translation>
    </message>
    <message>
        <source>接近额定</source>
        <translation>near rating</translation>
    </message>
    <message>
        <source>接近额定：额定值的 %1%。</source>
        <translation>Near its rating: %1% of it.</translation>
    </message>
    <message>
        <source>在额定之内</source>
        <translation>within rating</translation>
    </message>
    <message>
        <source>在额定之内：额定值的 %1%。</source>
        <translation>Within its rating: %1% of it.</translation>
    </message>
    <message>
        <source>不放电</source>
        <translation>no sparks</translation>
    </message>
    <message>
        <source>峰值只有起晕电压的 %1 倍：光滑的顶端电极不会放电，可以加一个放电尖端。</source>
        <translation>The peak is only %1 times the breakout voltage: a smooth top load will not spark; add a breakout point.</translation>
    </message>
    <message>
        <source>从顶端放电</source>
        <translation>sparks from top</translation>
    </message>
    <message>
        <source>峰值是起晕电压的 %1 倍：火花从顶端电极放出。</source>
        <translation>The peak is %1 times the breakout voltage: sparks leave the top load.</translation>
    </message>
    <message>
        <source>到处出流光</source>
        <translation>streamers all over</translation>
    </message>
    <message>
        <source>峰值是起晕电压的 %1 倍：远高于它，流光会从各处冒出，可以换更大的顶端电极。</source>
        <translation>The peak is %1 times the breakout voltage: far above, streamers break out all over; try a larger top load.</translation>
    </message>
    <message>
        <source>电容组是谐振电容的 %1 倍，在 ±15% 之内：谐振升压会让电压远超变压器额定值。静态火花隙常用“大于谐振值”的电容组，约 %2 nF。</source>
        <translation>The bank is %1 times the resonant capacitance, within ±15%: resonant rise will push the voltage far past the transformer&apos;s rating. Static gaps often use a “larger than resonant” bank, about %2 nF.</translation>
    </message>
    <message>
        <source>单个电容 × 并联数 ÷ 串联数 = %1 pF，与电容组的 %2 pF 不符：模拟按电容组计算，每个电容的受力按个数计算。</source>
        <translation>One capacitor × parallel ÷ series = %1 pF, not the bank&apos;s %2 pF: the simulation uses the bank, each capacitor&apos;s stress the counts.</translation>
    </message>
    <message>
        <source>有电容的受力超出了额定值：见“每个电容”一栏。</source>
        <translation>A capacitor is stressed past its rating: see “Per capacitor”.</translation>
    </message>
    <message>
        <source>初级的能量一直没有回落（损耗比耦合快）：没有凹口，火花隙熄灭不了，能量大都耗在电阻里。</source>
        <translation>The primary&apos;s energy never comes back down (losses outrun the coupling): no notch, the gap cannot quench, and most of the energy is lost in the resistance.</translation>
    </message>
    <message>
        <source>耦合很松：第一个凹口在 %1 µs，超出了图的范围。</source>
        <translation>Loose coupling: the first notch is at %1 µs, past the end of the chart.</translation>
    </message>
    <message>
        <source>必须是 1 或更大的整数。</source>
        <translation>Must be a whole number, 1 or more.</translation>
    </message>
    <message>
        <source>初级电阻达到了 2√(Lp/Cp)：初级过阻尼，不会振荡。</source>
        <translation>The primary resistance reaches 2√(Lp/Cp): the primary is overdamped and does not ring.</translation>
    </message>
    <message>
        <source>峰值只有起晕电压的 %1 倍，光滑的顶端电极不会放电：火花长度 %2 %3 是假定火花能从顶端放出时的估计。在顶端电极上加一个放电尖端，火花就会从那里放出。</source>
        <translation>The peak is only %1 times the breakout voltage, so a smooth top load will not spark: the %2 %3 spark length assumes sparks leave the top. Add a breakout point to the top load and they will leave from there.</translation>
    </message>
    <message>
        <source>初级 %1 kHz 比次级 %2 kHz 高 %3%（超过 5%）：凹口、峰值和火花说的是一个没调谐的线圈。先在调谐检查里把抽头调到次级的频率。</source>
        <translation>The primary at %1 kHz is %3% above the secondary at %2 kHz (more than 5%): the notch, the peak and the sparks are those of a detuned coil. Tune the tap to the secondary in the tuning check first.</translation>
    </message>
    <message>
        <source>初级 %1 kHz 比次级 %2 kHz 低 %3%（超过 5%）：凹口、峰值和火花说的是一个没调谐的线圈。先在调谐检查里把抽头调到次级的频率。</source>
        <translation>The primary at %1 kHz is %3% below the secondary at %2 kHz (more than 5%): the notch, the peak and the sparks are those of a detuned coil. Tune the tap to the secondary in the tuning check first.</translation>
    </message>
    <message>
        <source>%1（%2:%3），%4（%5:%6）</source>
        <translation>%1 (%2:%3), %4 (%5:%6)</translation>
    </message>
    <message>
        <source>%1（%2:%3）</source>
        <translation>%1 (%2:%3)</translation>
    </message>
    <message>
        <source>没有凹口</source>
        <translation>no notch</translation>
    </message>
    <message>
        <source>引线必须至少是导体直径的十倍长。</source>
        <translation>A lead must be at least ten times as long as its conductor is thick.</translation>
    </message>
    <message>
        <source>电容组比谐振电容小了几千倍，或电源 Q 太小：充电过程要算太多步，算不了。</source>
        <translation>A bank thousands of times smaller than resonant, or a supply with next to no Q: the charging would take too many steps to work out.</translation>
    </message>
    <message>
        <source>必须在 0 到 180 之间。</source>
        <translation>Must be between 0 and 180.</translation>
    </message>
    <message>
        <source>管壁不能超过外径的一半。</source>
        <translation>The wall cannot be more than half the outer diameter.</translation>
    </message>
    <message>
        <source>%1（按间隙）</source>
        <translation>%1 (from the spacing)</translation>
    </message>
    <message>
        <source>%1（电源峰值）</source>
        <translation>%1 (supply peak)</translation>
    </message>
    <message>
        <source>每次相同</source>
        <translation>constant</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>不点火</source>
        <translation>never fires</translation>
    </message>
    <message>
        <source>%1°（%2 kV）</source>
        <translation>%1° (%2 kV)</translation>
    </message>
    <message>
        <source>%1（你填的）</source>
        <translation>%1 (yours)</translation>
    </message>
    <message>
        <source>%1（导体 + 电弧）</source>
        <translation>%1 (conductor + arc)</translation>
    </message>
    <message>
        <source>%1（默认）</source>
        <translation>%1 (default)</translation>
    </message>
    <message>
        <source>运行中会放电</source>
        <translation>fires in running</translation>
    </message>
    <message>
        <source>设定只有运行中电容组最高电压的 %1 倍：正常运行时它也会放电。</source>
        <translation>Set at only %1 times the bank&apos;s highest voltage in running: it fires in normal running too.</translation>
    </message>
    <message>
        <source>运行中不放电</source>
        <translation>quiet in running</translation>
    </message>
    <message>
        <source>设定比运行中电容组的最高电压高 %1%，正常运行时不放电；火花隙不点火时谐振升压会到 %2 kV，它会先放电。</source>
        <translation>Set %1% above the bank&apos;s highest voltage in running, so it stays quiet then; with the gap not firing the resonant rise would reach %2 kV, and it fires first.</translation>
    </message>
    <message>
        <source>设定比运行中电容组的最高电压高 %1%，正常运行时不放电；火花隙不点火时谐振升压也只到 %2 kV，到不了它。</source>
        <translation>Set %1% above the bank&apos;s highest voltage in running, so it stays quiet then; with the gap not firing the resonant rise reaches only %2 kV and never gets to it.</translation>
    </message>
    <message>
        <source>会打到</source>
        <translation>will strike</translation>
    </message>
    <message>
        <source>峰值 %1 kV 超过了约 %2 kV 的击穿电压：火花会打到这里。</source>
        <translation>The peak of %1 kV passes the breakdown of about %2 kV: sparks will strike here.</translation>
    </message>
    <message>
        <source>很近</source>
        <translation>close</translation>
    </message>
    <message>
        <source>峰值 %1 kV 已是约 %2 kV 击穿电压的 %3%：余量很小。</source>
        <translation>The peak of %1 kV is already %3% of the breakdown of about %2 kV: little margin.</translation>
    </message>
    <message>
        <source>够远</source>
        <translation>far enough</translation>
    </message>
    <message>
        <source>峰值 %1 kV 只有约 %2 kV 击穿电压的 %3%。</source>
        <translation>The peak of %1 kV is only %3% of the breakdown of about %2 kV.</translation>
    </message>
    <message>
        <source>所用 Q 偏高</source>
        <translation>Q used too high</translation>
    </message>
    <message>
        <source>所用的 Q %1 高于这个上限：实际的 Q 更低。</source>
        <translation>The Q used, %1, is above this bound: the real Q is lower.</translation>
    </message>
    <message>
        <source>在上限之内</source>
        <translation>within the bound</translation>
    </message>
    <message>
        <source>所用的 Q %1 在这个上限之内（实测次级的损耗电阻常是趋肤效应的 2–3 倍）。</source>
        <translation>The Q used, %1, is within this bound (measured secondaries lose 2–3 times the skin-effect figure).</translation>
    </message>
    <message>
        <source>火花隙只在开机后 %1 ms 点过火：稳定后电容组最高只到 %2 kV，达不到火花隙的 %3 kV。把间隙调小。</source>
        <translation>The gap fired only at %1 ms after switch-on: once settled the bank reaches at most %2 kV, short of the gap&apos;s %3 kV. Close the gap.</translation>
    </message>
    <message>
        <source>火花隙从不点火：电容组最高只到 %1 kV，达不到火花隙的 %2 kV。把间隙调小。</source>
        <translation>The gap never fires: the bank reaches at most %1 kV, short of the gap&apos;s %2 kV. Close the gap.</translation>
    </message>
    <message>
        <source>运行中电容组最高到 %1 kV，是电源峰值 %2 kV 的 %3 倍：变压器和电容组承受的电压超过了额定，要装安全间隙。</source>
        <translation>In running the bank reaches %1 kV, %3 times the supply&apos;s peak of %2 kV: the transformer and the bank see more than their ratings; fit a safety gap.</translation>
    </message>
    <message>
        <source>电源跟不上：火花隙若每半个市电周期在 %1 kV 点火一次要 %2 W，电源只能让它每秒点火 %3 次，%4 W。</source>
        <translation>The supply cannot keep up: firing at %1 kV once every half cycle would take %2 W; the supply lets the gap fire only %3 times a second, %4 W.</translation>
    </message>
    <message>
        <source>电源跟不上：每秒 %1 次、每次充到电源峰值 %2 kV 要 %3 W，实际每次点火时电容组平均只有 %4 kV，%5 W。</source>
        <translation>The supply cannot keep up: %1 bangs a second, each from the supply&apos;s peak of %2 kV, would take %3 W; the bank holds only %4 kV on average at the firings, %5 W.</translation>
    </message>
    <message>
        <source>电源跟不上：在这个相位点火时电容组平均只有 %1 kV（电源峰值 %2 kV），放电只有 %3 W。这个电源和电容组点火电压最高的相位是 %4°（%5 kV）。</source>
        <translation>The supply cannot keep up: fired at this phase the bank holds only %1 kV on average (the supply&apos;s peak is %2 kV), %3 W. For this supply and bank the highest firing voltage comes at %4° (%5 kV).</translation>
    </message>
    <message>
        <source>第 %1 个凹口没有出现（损耗比耦合快）：火花隙一直导通到能量耗尽，%2 µs。</source>
        <translation>Notch %1 never comes (the losses outrun the coupling): the gap conducts until the energy is spent, %2 µs.</translation>
    </message>
    <message>
        <source>在第 %1 个凹口（%2 µs）次级只有这次放电能量的 %3%，不到一半：损耗比耦合快，没有有用的凹口。</source>
        <translation>At notch %1 (%2 µs) the secondary holds only %3% of the bang&apos;s energy, less than half: the losses outrun the coupling, no useful notch.</translation>
    </message>
    <message>
        <source>次级 Q 用的是 %1，高于导线趋肤效应给出的上限 %2：实际的 Q 还要低些（邻近效应、骨架和辐射），峰值和火花会比这里算的小。</source>
        <translation>The secondary&apos;s Q used is %1, above the bound of %2 its wire&apos;s skin effect gives: the real Q is lower still (proximity, the former, radiation), and the peak and the sparks smaller than worked out here.</translation>
    </message>
    <message>
        <source>沿绕线的电场最高 %1 kV/cm（离绕线底端 %2 %3），超过 10 kV/cm：沿线圈表面可能出现飞弧。</source>
        <translation>The field along the winding reaches %1 kV/cm (%2 %3 above its base), past 10 kV/cm: racing sparks along the coil&apos;s surface are to be feared.</translation>
    </message>
    <message>
        <source>顶端峰值 %1 kV 超过了到防击环 %2 %4 空气间隙的击穿电压（约 %3 kV）：火花会打到防击环上，而不是向空中放电。</source>
        <translation>The top&apos;s peak of %1 kV passes the breakdown of the %2 %4 air gap to the strike ring (about %3 kV): sparks will strike the ring rather than break out into the air.</translation>
    </message>
    <message>
        <source>顶端峰值 %1 kV 超过了到初级最近一匝 %2 %4 空气间隙的击穿电压（约 %3 kV）：火花会打到初级上。</source>
        <translation>The top&apos;s peak of %1 kV passes the breakdown of the %2 %4 air gap to the primary&apos;s nearest turn (about %3 kV): sparks will strike the primary.</translation>
    </message>
</context>
<context>
    <name>OperationWindow</name>
    <message>
        <source>运行估算</source>
        <translation>Running estimate</translation>
    </message>
    <message>
        <source>没有要提醒的。每个数字的来历见鼠标停在它上面时的提示。</source>
        <translation>Nothing to note. Hover over a figure to see how it is worked out.</translation>
    </message>
    <message>
        <source>提示（均为估算）</source>
        <translation>Notes (all estimates)</translation>
    </message>
    <message>
        <source>电源</source>
        <translation>Supply</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>电流</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>市电</source>
        <translation>Mains</translation>
    </message>
    <message>
        <source>电容组</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>串联个数</source>
        <translation>Caps in series</translation>
    </message>
    <message>
        <source>个</source>
        <translation>caps</translation>
    </message>
    <message>
        <source>并联串数</source>
        <translation>Strings in parallel</translation>
    </message>
    <message>
        <source>串</source>
        <translation>strings</translation>
    </message>
    <message>
        <source>单个电容</source>
        <translation>One capacitor</translation>
    </message>
    <message>
        <source>单个耐压（直流）</source>
        <translation>Its rating (DC)</translation>
    </message>
    <message>
        <source>峰值电流额定（可选）</source>
        <translation>Peak current rating (opt.)</translation>
    </message>
    <message>
        <source>dv/dt 额定（可选）</source>
        <translation>dv/dt rating (opt.)</translation>
    </message>
    <message>
        <source>火花隙</source>
        <translation>Spark gap</translation>
    </message>
    <message>
        <source>静态</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>每秒放电次数</source>
        <translation>Breaks per second</translation>
    </message>
    <message>
        <source>次/秒</source>
        <translation>/s</translation>
    </message>
    <message>
        <source>点火电压</source>
        <translation>Firing voltage</translation>
    </message>
    <message>
        <source>线圈</source>
        <translation>Coil</translation>
    </message>
    <message>
        <source>初级电感 Lp</source>
        <translation>Primary Lp</translation>
    </message>
    <message>
        <source>次级电感 Ls</source>
        <translation>Secondary Ls</translation>
    </message>
    <message>
        <source>次级等效电容 Cs</source>
        <translation>Secondary Cs (in place)</translation>
    </message>
    <message>
        <source>耦合系数 k</source>
        <translation>Coupling k</translation>
    </message>
    <message>
        <source>次级 Q（默认）</source>
        <translation>Secondary Q (default)</translation>
    </message>
    <message>
        <source>顶端起晕电压（可选）</source>
        <translation>Top breakout voltage (opt.)</translation>
    </message>
    <message>
        <source>电源与电容组</source>
        <translation>Supply and bank</translation>
    </message>
    <message>
        <source>初级回路</source>
        <translation>Primary tank</translation>
    </message>
    <message>
        <source>能量传递（一次放电的模拟）</source>
        <translation>Energy transfer (one bang simulated)</translation>
    </message>
    <message>
        <source>火花</source>
        <translation>Sparks</translation>
    </message>
    <message>
        <source>%1
来源：%2
单位：%3</source>
        <translation>%1
Source: %2
Unit: %3</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>谐振电容 C_res</source>
        <translation>Resonant capacitance C_res</translation>
    </message>
    <message>
        <source>C_res = 1 / (2π f Z)，Z = 电压 / 电流</source>
        <translation>C_res = 1 / (2π f Z), Z = voltage / current</translation>
    </message>
    <message>
        <source>限流变压器的阻抗与电容在市电频率下谐振</source>
        <translation>the current-limited transformer&apos;s impedance resonating with the bank at mains frequency</translation>
    </message>
    <message>
        <source>电容组 / 谐振电容</source>
        <translation>Bank / resonant</translation>
    </message>
    <message>
        <source>Cp / C_res；在 0.85–1.15 之间会谐振升压</source>
        <translation>Cp / C_res; from 0.85 to 1.15 the voltage rises by resonance</translation>
    </message>
    <message>
        <source>谐振升压：电容组接近 C_res 时电压远超变压器额定值</source>
        <translation>resonant rise: near C_res the voltage goes far past the transformer&apos;s rating</translation>
    </message>
    <message>
        <source>大于谐振值的电容组</source>
        <translation>Larger-than-resonant bank</translation>
    </message>
    <message>
        <source>约 1.6 × C_res</source>
        <translation>about 1.6 × C_res</translation>
    </message>
    <message>
        <source>静态火花隙线圈常用的电容组大小</source>
        <translation>the bank size static-gap coils commonly use</translation>
    </message>
    <message>
        <source>每次放电能量 E</source>
        <translation>Bang energy E</translation>
    </message>
    <message>
        <source>放电功率 P</source>
        <translation>Bang power P</translation>
    </message>
    <message>
        <source>电源容量</source>
        <translation>Supply rating</translation>
    </message>
    <message>
        <source>电压 × 电流（有效值）</source>
        <translation>voltage × current (RMS)</translation>
    </message>
    <message>
        <source>浪涌阻抗 Z0</source>
        <translation>Surge impedance Z0</translation>
    </message>
    <message>
        <source>LC 回路</source>
        <translation>LC tank</translation>
    </message>
    <message>
        <source>初级峰值电流</source>
        <translation>Primary peak current</translation>
    </message>
    <message>
        <source>一次放电的模拟（无损耗时约为 Vf / Z0）</source>
        <translation>one bang simulated (about Vf / Z0 without losses)</translation>
    </message>
    <message>
        <source>两个耦合回路的精确解</source>
        <translation>exact solution of the two coupled loops</translation>
    </message>
    <message>
        <source>初级频率 fp</source>
        <translation>Primary frequency fp</translation>
    </message>
    <message>
        <source>LC 谐振</source>
        <translation>LC resonance</translation>
    </message>
    <message>
        <source>第一个凹口</source>
        <translation>First notch</translation>
    </message>
    <message>
        <source>初级能量包络的第一个极小：能量大都到了次级，火花隙应在此熄灭</source>
        <translation>first minimum of the primary&apos;s energy: most of it is in the secondary; the gap should quench here</translation>
    </message>
    <message>
        <source>两个耦合回路的精确解（本征模态）</source>
        <translation>exact solution of the two coupled loops (eigenmodes)</translation>
    </message>
    <message>
        <source>次级峰值（模拟）</source>
        <translation>Secondary peak (simulated)</translation>
    </message>
    <message>
        <source>第一个凹口前（含）顶端电压的最大值</source>
        <translation>the highest top voltage up to the first notch</translation>
    </message>
    <message>
        <source>两个耦合回路的精确解，计入初级电阻和次级 Q</source>
        <translation>exact solution of the two coupled loops, with the primary&apos;s resistance and the secondary&apos;s Q</translation>
    </message>
    <message>
        <source>能量上限</source>
        <translation>Energy bound</translation>
    </message>
    <message>
        <source>Vf × √(Cp / Cs)：能量全部转到次级、没有损耗</source>
        <translation>Vf × √(Cp / Cs): all the energy moved to the secondary, none lost</translation>
    </message>
    <message>
        <source>能量守恒</source>
        <translation>conservation of energy</translation>
    </message>
    <message>
        <source>附近的理想耦合</source>
        <translation>Ideal couplings nearby</translation>
    </message>
    <message>
        <source>k = (b² − a²) / (b² + a²)，b = a + 1：在第一个凹口能量全部转到次级</source>
        <translation>k = (b² − a²) / (b² + a²), b = a + 1: all the energy in the secondary at the first notch</translation>
    </message>
    <message>
        <source>A. C. M. de Queiroz（两模态频率之比为相邻整数）</source>
        <translation>A. C. M. de Queiroz (the two modes&apos; frequencies in a ratio of neighbouring whole numbers)</translation>
    </message>
    <message>
        <source>分到的电压</source>
        <translation>Its share of Vf</translation>
    </message>
    <message>
        <source>放电后电容组会反向振到接近 −Vf</source>
        <translation>after firing the bank rings back to nearly −Vf</translation>
    </message>
    <message>
        <source>峰值电流</source>
        <translation>Peak current</translation>
    </message>
    <message>
        <source>一次放电的模拟</source>
        <translation>one bang simulated</translation>
    </message>
    <message>
        <source>峰值电流 / (并联串数 × 单个电容) = 2π fp Vf / 串联个数</source>
        <translation>peak current / (strings × one capacitor) = 2π fp Vf / caps in series</translation>
    </message>
    <message>
        <source>有效值电流</source>
        <translation>RMS current</translation>
    </message>
    <message>
        <source>J. Freau 的经验公式</source>
        <translation>J. Freau&apos;s rule of thumb</translation>
    </message>
    <message>
        <source>流光电容</source>
        <translation>Streamer capacitance</translation>
    </message>
    <message>
        <source>每 30 cm 流光约 1 pF（T. Fritz 的模型约少五分之一）</source>
        <translation>about 1 pF per 30 cm of streamer (T. Fritz&apos;s model about a fifth less)</translation>
    </message>
    <message>
        <source>实测运行中线圈的经验值</source>
        <translation>measured on running coils</translation>
    </message>
    <message>
        <source>次级频率（静置）</source>
        <translation>Secondary frequency (idle)</translation>
    </message>
    <message>
        <source>运行时频率</source>
        <translation>Running frequency</translation>
    </message>
    <message>
        <source>f = 1 / (2π √(Ls (Cs + 流光电容)))</source>
        <translation>f = 1 / (2π √(Ls (Cs + streamer C)))</translation>
    </message>
    <message>
        <source>流光加在顶端的电容使频率降低，抽头要相应外移</source>
        <translation>the streamers&apos; capacitance at the top lowers it; the tap moves out to match</translation>
    </message>
    <message>
        <source>峰值 / 起晕电压</source>
        <translation>Peak / breakout</translation>
    </message>
    <message>
        <source>次级峰值 / 顶端起晕电压：低于 1 光滑电极不放电，远高于 1 到处出流光</source>
        <translation>secondary peak / top breakout: below 1 a smooth top load stays quiet, far above 1 streamers all over</translation>
    </message>
    <message>
        <source>Peek 定律（起晕场强）</source>
        <translation>Peek&apos;s law (onset field)</translation>
    </message>
    <message>
        <source>电源电压</source>
        <translation>Supply voltage</translation>
    </message>
    <message>
        <source>电源电流</source>
        <translation>Supply current</translation>
    </message>
    <message>
        <source>单个耐压</source>
        <translation>One capacitor&apos;s rating</translation>
    </message>
    <message>
        <source>峰值电流额定</source>
        <translation>Peak current rating</translation>
    </message>
    <message>
        <source>dv/dt 额定</source>
        <translation>dv/dt rating</translation>
    </message>
    <message>
        <source>初级电阻</source>
        <translation>Primary resistance</translation>
    </message>
    <message>
        <source>次级 Q</source>
        <translation>Secondary Q</translation>
    </message>
    <message>
        <source>初级电感</source>
        <translation>Primary inductance</translation>
    </message>
    <message>
        <source>次级电感</source>
        <translation>Secondary inductance</translation>
    </message>
    <message>
        <source>次级等效电容</source>
        <translation>Secondary equivalent capacitance</translation>
    </message>
    <message>
        <source>耦合系数</source>
        <translation>Coupling</translation>
    </message>
    <message>
        <source>顶端起晕电压</source>
        <translation>Top load breakout voltage</translation>
    </message>
    <message>
        <source>次级在原位的等效电容（自身电容加顶端电极装在线圈上后增加的部分），由调谐检查窗口填入。</source>
        <translation>The secondary&apos;s capacitance in place (its own plus what the top load adds), from the tuning check.</translation>
    </message>
    <message>
        <source>初级与次级的耦合系数，由调谐检查窗口填入；火花隙线圈一般 0.05–0.2。</source>
        <translation>Coupling of primary and secondary, from the tuning check; spark-gap coils usually 0.05–0.2.</translation>
    </message>
    <message>
        <source>顶端电极开始起晕、放出火花的电压；可以不填。</source>
        <translation>The top voltage at which the top load breaks out into sparks; may be left empty.</translation>
    </message>
    <message>
        <source>还要填：%1。填好了这里就给出一次放电的模拟。</source>
        <translation>Still to fill in: %1. Then one bang is simulated here.</translation>
    </message>
    <message>
        <source>没有要提醒的。</source>
        <translation>Nothing to note.</translation>
    </message>
    <message>
        <source>空：由导体算出</source>
        <translation>empty: worked out</translation>
    </message>
    <message>
        <source>电源 Q（默认）</source>
        <translation>Supply Q (default)</translation>
    </message>
    <message>
        <source>异步旋转（按转速）</source>
        <translation>Asynchronous rotary (a rate)</translation>
    </message>
    <message>
        <source>同步旋转（按相位）</source>
        <translation>Synchronous rotary (a phase)</translation>
    </message>
    <message>
        <source>串联间隙数</source>
        <translation>Gaps in series</translation>
    </message>
    <message>
        <source>段</source>
        <translation>gaps</translation>
    </message>
    <message>
        <source>每段间隙</source>
        <translation>Gap spacing</translation>
    </message>
    <message>
        <source>点火电压（可不填）</source>
        <translation>Firing voltage (opt.)</translation>
    </message>
    <message>
        <source>点火相位</source>
        <translation>Firing phase</translation>
    </message>
    <message>
        <source>在哪里熄灭</source>
        <translation>Quench</translation>
    </message>
    <message>
        <source>第二个凹口</source>
        <translation>Second notch</translation>
    </message>
    <message>
        <source>第三个凹口</source>
        <translation>Third notch</translation>
    </message>
    <message>
        <source>不熄灭（振荡到能量耗尽）</source>
        <translation>No quench (rings down)</translation>
    </message>
    <message>
        <source>引线长度（可选）</source>
        <translation>Lead length (opt.)</translation>
    </message>
    <message>
        <source>引线直径</source>
        <translation>Lead diameter</translation>
    </message>
    <message>
        <source>初级导体</source>
        <translation>Primary conductor</translation>
    </message>
    <message>
        <source>铜管</source>
        <translation>Copper tube</translation>
    </message>
    <message>
        <source>导线</source>
        <translation>Wire</translation>
    </message>
    <message>
        <source>外径</source>
        <translation>Outer diameter</translation>
    </message>
    <message>
        <source>管壁</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>长度（到抽头）</source>
        <translation>Length (to the tap)</translation>
    </message>
    <message>
        <source>初级电阻（可不填）</source>
        <translation>Primary resistance (opt.)</translation>
    </message>
    <message>
        <source>次级导线</source>
        <translation>Secondary wire</translation>
    </message>
    <message>
        <source>线径</source>
        <translation>Wire diameter</translation>
    </message>
    <message>
        <source>匝数</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>匝</source>
        <translation>turns</translation>
    </message>
    <message>
        <source>绕线直径</source>
        <translation>Winding diameter</translation>
    </message>
    <message>
        <source>导体</source>
        <translation>Conductors</translation>
    </message>
    <message>
        <source>静态火花隙</source>
        <translation>Static gap</translation>
    </message>
    <message>
        <source>安全间隙</source>
        <translation>Safety gap</translation>
    </message>
    <message>
        <source>充电与点火（模拟）</source>
        <translation>Charging and firing (simulated)</translation>
    </message>
    <message>
        <source>熄灭</source>
        <translation>Quench</translation>
    </message>
    <message>
        <source>每个电容（到熄灭为止）</source>
        <translation>Per capacitor (to the quench)</translation>
    </message>
    <message>
        <source>初级导体与电弧</source>
        <translation>Primary conductor and arc</translation>
    </message>
    <message>
        <source>绕线与间距</source>
        <translation>Winding and clearances</translation>
    </message>
    <message>
        <source>充电与点火</source>
        <translation>Charging</translation>
    </message>
    <message>
        <source>一次放电</source>
        <translation>One bang</translation>
    </message>
    <message>
        <source>导体损耗</source>
        <translation>Losses</translation>
    </message>
    <message>
        <source>火花与间距</source>
        <translation>Sparks and clearances</translation>
    </message>
    <message>
        <source>适用：%1</source>
        <translation>Holds: %1</translation>
    </message>
    <message>
        <source>电源 Q</source>
        <translation>Supply Q</translation>
    </message>
    <message>
        <source>引线长度</source>
        <translation>Lead length</translation>
    </message>
    <message>
        <source>初级导体外径</source>
        <translation>Primary conductor diameter</translation>
    </message>
    <message>
        <source>管壁厚度</source>
        <translation>Tube wall</translation>
    </message>
    <message>
        <source>初级导体长度</source>
        <translation>Primary conductor length</translation>
    </message>
    <message>
        <source>次级线径</source>
        <translation>Secondary wire</translation>
    </message>
    <message>
        <source>次级匝数</source>
        <translation>Secondary turns</translation>
    </message>
    <message>
        <source>次级绕线直径</source>
        <translation>Secondary winding diameter</translation>
    </message>
    <message>
        <source>默认值 10：电源自身的感抗与电阻之比 X / R，霓虹灯变压器常取 10 左右。越大损耗越小，谐振升压越高。</source>
        <translation>Default 10: the supply&apos;s own reactance over its resistance, X / R; about 10 is usual for a neon-sign transformer. The higher it is, the lower the losses and the higher the resonant rise.</translation>
    </message>
    <message>
        <source>默认值 1：串联的间隙段数。静态火花隙的击穿电压和每个火花隙的电弧都按它算；旋转火花隙一般是 2 段。</source>
        <translation>Default 1: the gaps in series. A static gap&apos;s breakdown and every gap&apos;s arc are worked out with it; a rotary usually has 2.</translation>
    </message>
    <message>
        <source>每段间隙的间距：按均匀电场的空气击穿公式算出点火电压。下面的点火电压填了就以它为准。</source>
        <translation>The spacing of each gap: the firing voltage follows from the uniform-field breakdown of air. A firing voltage typed below wins over it.</translation>
    </message>
    <message>
        <source>静态火花隙的点火电压；可以不填：按上面的间距算，间距也不填就按电源峰值。</source>
        <translation>The static gap&apos;s firing voltage; may stay empty: then from the spacing above, and without a spacing at the supply&apos;s peak.</translation>
    </message>
    <message>
        <source>同步旋转火花隙每半个市电周期点火时电源电压的相位，0–180°（90° 为电源峰值）。</source>
        <translation>The source&apos;s phase at which a synchronous rotary fires in every half cycle, 0–180° (90° is the supply&apos;s peak).</translation>
    </message>
    <message>
        <source>电容组和火花隙到初级的引线，按直导线算电感，加在 Lp 上；由调谐检查窗口填入，可以不填。</source>
        <translation>The leads from the bank and the gap to the primary, taken as straight wires; their inductance is added to Lp. Filled in from the tuning window; may stay empty.</translation>
    </message>
    <message>
        <source>可以不填：按初级导体（趋肤效应）加火花隙电弧算出；导体也没填时用 1 Ω。填了就用你的数（常见的火花隙线圈大致在 0.5–3 Ω）。</source>
        <translation>May stay empty: then worked out from the primary&apos;s conductor (skin effect) plus the gap&apos;s arc, or 1 Ω without a conductor. A number typed is used as it is (spark-gap coils run about 0.5–3 Ω).</translation>
    </message>
    <message>
        <source>默认值 100：带顶端电极的次级在不放电时的品质因数。常见的业余线圈大致在 50–300 之间；下面的导线给出它的上限。</source>
        <translation>Default 100: the quality factor of the secondary with its top load, not sparking. Hobby coils run about 50–300; the wire in the conductors tab gives its upper bound.</translation>
    </message>
    <message>
        <source>初级铜管或导线的外径；旁边的线规表可以选。</source>
        <translation>The outer diameter of the primary&apos;s tube or wire; the list beside it has the usual sizes.</translation>
    </message>
    <message>
        <source>从起点到抽头的导体长度，由调谐检查窗口按初级的几何填入。</source>
        <translation>The conductor&apos;s length from the start to the tap, filled in from the tuning window&apos;s primary.</translation>
    </message>
    <message>
        <source>次级漆包线的铜线直径；旁边的线规表可以选（AWG、SWG、公制）。</source>
        <translation>The copper diameter of the secondary&apos;s wire; the list beside it has AWG, SWG and metric sizes.</translation>
    </message>
    <message>
        <source>由调谐检查窗口填入；导线长度 = 匝数 × π × 绕线直径。</source>
        <translation>Filled in from the tuning window; wire length = turns × π × winding diameter.</translation>
    </message>
    <message>
        <source>限流电源的额定值；实际有功功率见“电源输出功率”</source>
        <translation>the current-limited supply&apos;s rating; the real power is under &quot;Supply power&quot;</translation>
    </message>
    <message>
        <source>静态火花隙点火电压</source>
        <translation>Static gap fires at</translation>
    </message>
    <message>
        <source>键入的点火电压；或 n × (24.22 d + 6.08 √d) kV，d 为每段间隙（cm）；都不填按电源峰值 √2 × 电压</source>
        <translation>the firing voltage typed; or n × (24.22 d + 6.08 √d) kV, d each gap&apos;s spacing in cm; with neither, the supply&apos;s peak √2 × V</translation>
    </message>
    <message>
        <source>均匀电场空气击穿公式（20 °C，1013 hPa）</source>
        <translation>uniform-field breakdown of air (20 °C, 1013 hPa)</translation>
    </message>
    <message>
        <source>间距小于电极半径的球隙或管隙，约 ±10%</source>
        <translation>spheres or pipes spaced less than their radius, about ±10%</translation>
    </message>
    <message>
        <source>由点火电压反解 24.22 d + 6.08 √d = 点火电压 / n（kV）</source>
        <translation>24.22 d + 6.08 √d = firing voltage / n (kV) solved for d</translation>
    </message>
    <message>
        <source>平均点火电压 Vf</source>
        <translation>Mean firing voltage Vf</translation>
    </message>
    <message>
        <source>稳定后各次点火时电容组电压的平均；一次放电按此电压模拟</source>
        <translation>the mean of the bank&apos;s voltage at the settled firings; the bang is simulated at it</translation>
    </message>
    <message>
        <source>充电过程的精确解：理想电源串联电源自身的电感和电阻（X / Q）给电容组充电</source>
        <translation>exact solution of the charging: an ideal source behind the supply&apos;s own inductance and resistance (X / Q)</translation>
    </message>
    <message>
        <source>取 2 秒中的后 1 秒</source>
        <translation>the second half of 2 s</translation>
    </message>
    <message>
        <source>点火电压范围</source>
        <translation>Firing voltage range</translation>
    </message>
    <message>
        <source>稳定后各次点火时电容组电压的最低 – 最高</source>
        <translation>the lowest – highest bank voltage at the settled firings</translation>
    </message>
    <message>
        <source>充电过程的精确解</source>
        <translation>exact solution of the charging</translation>
    </message>
    <message>
        <source>稳定后一秒内的点火次数：静态在电容组电压达到点火电压时，异步旋转按它的转速，同步旋转每半个市电周期一次</source>
        <translation>settled firings in a second: a static gap where the bank reaches its voltage, an asynchronous rotary at its rate, a synchronous one once every half cycle</translation>
    </message>
    <message>
        <source>E = ½ Cp (Vf² − V剩²)，各次平均</source>
        <translation>E = ½ Cp (Vf² − Vleft²), the mean over the bangs</translation>
    </message>
    <message>
        <source>电容储能；V剩 为熄灭时电容组剩下的电压</source>
        <translation>energy in the bank; Vleft is what the quench leaves on it</translation>
    </message>
    <message>
        <source>P = 每秒放电取走的总能量</source>
        <translation>P = the energy the bangs take in a second</translation>
    </message>
    <message>
        <source>电源输出功率</source>
        <translation>Supply power</translation>
    </message>
    <message>
        <source>理想电源给出的有功功率 ∫ e i dt / 时间</source>
        <translation>the real power the ideal source gives, ∫ e i dt / time</translation>
    </message>
    <message>
        <source>充电过程的精确解；放电之外的部分耗在电源自身的电阻（X / Q）上</source>
        <translation>exact solution of the charging; what the bangs do not take goes in the supply&apos;s own resistance (X / Q)</translation>
    </message>
    <message>
        <source>开机到第一次点火</source>
        <translation>First firing</translation>
    </message>
    <message>
        <source>从电源电压上升过零时开机，电容组为空</source>
        <translation>switched on at a rising zero of the source, the bank empty</translation>
    </message>
    <message>
        <source>谐振升压（不点火时）</source>
        <translation>Resonant rise (no firing)</translation>
    </message>
    <message>
        <source>火花隙不点火时 2 秒内电容组电压的最大值</source>
        <translation>the bank&apos;s highest voltage over 2 s with nothing firing</translation>
    </message>
    <message>
        <source>充电过程的精确解；电容组接近 C_res 时远超电源峰值</source>
        <translation>exact solution of the charging; near C_res far past the supply&apos;s peak</translation>
    </message>
    <message>
        <source>点火电压最高的相位</source>
        <translation>Best phase</translation>
    </message>
    <message>
        <source>同步旋转火花隙在 0–180° 中稳定后点火电压最高的相位（括号里是该电压）</source>
        <translation>the phase in 0–180° at which a synchronous rotary&apos;s settled firing voltage is highest (that voltage in brackets)</translation>
    </message>
    <message>
        <source>稳定状态的闭式解；电感性电源的最佳相位不一定是电源峰值 90°</source>
        <translation>closed form of the settled firings; on an inductive supply the best phase need not be the peak, 90°</translation>
    </message>
    <message>
        <source>安全间隙设定</source>
        <translation>Safety gap setting</translation>
    </message>
    <message>
        <source>1.1 × √2 × 电源电压：比电源峰值高一成</source>
        <translation>1.1 × √2 × supply voltage: a tenth above the supply&apos;s peak</translation>
    </message>
    <message>
        <source>市电偏高时的电源峰值</source>
        <translation>the supply&apos;s peak at high mains</translation>
    </message>
    <message>
        <source>安全间隙间距（一段）</source>
        <translation>Safety gap spacing</translation>
    </message>
    <message>
        <source>由设定电压反解击穿公式</source>
        <translation>the breakdown law solved for the setting</translation>
    </message>
    <message>
        <source>约 ±10%</source>
        <translation>about ±10%</translation>
    </message>
    <message>
        <source>高出运行中的最高电压</source>
        <translation>Margin over running</translation>
    </message>
    <message>
        <source>设定 / 运行中电容组的最高电压 − 1</source>
        <translation>setting / the bank&apos;s highest voltage in running − 1</translation>
    </message>
    <message>
        <source>充电过程的精确解（旋转火花隙的电容组电压可以高过点火电压）</source>
        <translation>exact solution of the charging (with a rotary the bank can pass its firing voltage)</translation>
    </message>
    <message>
        <source>引线电感</source>
        <translation>Leads&apos; inductance</translation>
    </message>
    <message>
        <source>L = (μ0 ℓ / 2π)(ln(2ℓ / r) − 1)，加在 Lp 上</source>
        <translation>L = (μ0 ℓ / 2π)(ln(2ℓ / r) − 1), added to Lp</translation>
    </message>
    <message>
        <source>Rosa 的直导线公式（高频，电流在表面）</source>
        <translation>Rosa&apos;s formula for a straight wire (high frequency, current on the surface)</translation>
    </message>
    <message>
        <source>引线至少是导体直径的十倍长</source>
        <translation>leads at least ten conductor diameters long</translation>
    </message>
    <message>
        <source>Z0 = √((Lp + 引线) / Cp)</source>
        <translation>Z0 = √((Lp + leads) / Cp)</translation>
    </message>
    <message>
        <source>fp = 1 / (2π √((Lp + 引线) Cp))</source>
        <translation>fp = 1 / (2π √((Lp + leads) Cp))</translation>
    </message>
    <message>
        <source>熄灭时次级的能量</source>
        <translation>Secondary&apos;s share</translation>
    </message>
    <message>
        <source>(½ Ls i2² + ½ q2²/Cs) / (½ Cp Vf²)，在所选凹口旁初级电流过零处；不熄灭时为次级电阻耗掉的份额</source>
        <translation>(½ Ls i2² + ½ q2²/Cs) / (½ Cp Vf²) at the primary current&apos;s zero by the notch chosen; with no quench, the share the secondary&apos;s resistance takes</translation>
    </message>
    <message>
        <source>低于 50% 没有有用的凹口</source>
        <translation>below 50% there is no useful notch</translation>
    </message>
    <message>
        <source>电容组剩下的电压</source>
        <translation>Bank voltage left</translation>
    </message>
    <message>
        <source>熄灭时电容组电压 / Vf（带符号），充电过程从它接着充</source>
        <translation>the bank&apos;s voltage at the quench / Vf (signed); the charging goes on from it</translation>
    </message>
    <message>
        <source>放电持续时间</source>
        <translation>Bang duration</translation>
    </message>
    <message>
        <source>从点火到熄灭；不熄灭时到能量只剩百万分之一</source>
        <translation>from the firing to the quench; with no quench, until a millionth of the energy is left</translation>
    </message>
    <message>
        <source>运行中电容组的最高电压 / 串联个数，对比单个耐压（火花隙电容组常留 2 倍以上）</source>
        <translation>the bank&apos;s highest voltage in running / caps in series, against one capacitor&apos;s rating (spark-gap banks keep 2× or more)</translation>
    </message>
    <message>
        <source>初级峰值电流 / 并联串数，到熄灭为止</source>
        <translation>primary peak current / strings in parallel, up to the quench</translation>
    </message>
    <message>
        <source>√(每秒放电次数 × ∫i² dt) / 并联串数，∫ 取到熄灭</source>
        <translation>√(breaks per second × ∫i² dt) / strings in parallel, ∫ up to the quench</translation>
    </message>
    <message>
        <source>一次放电的模拟；火花隙在所选的凹口熄灭</source>
        <translation>one bang simulated; the gap quenches at the notch chosen</translation>
    </message>
    <message>
        <source>趋肤深度（fp）</source>
        <translation>Skin depth (fp)</translation>
    </message>
    <message>
        <source>δ = √(ρ / (π f μ0))，铜 ρ = 1.72e-8 Ω·m</source>
        <translation>δ = √(ρ / (π f μ0)), copper ρ = 1.72e-8 Ω·m</translation>
    </message>
    <message>
        <source>20 °C 的铜</source>
        <translation>copper at 20 °C</translation>
    </message>
    <message>
        <source>初级导体直流电阻</source>
        <translation>Primary conductor, DC</translation>
    </message>
    <message>
        <source>导线 ρℓ / (π d²/4)；铜管 ρℓ / (π w (d − w))；ℓ 到抽头</source>
        <translation>wire ρℓ / (π d²/4); tube ρℓ / (π w (d − w)); ℓ to the tap</translation>
    </message>
    <message>
        <source>初级导体交流电阻（fp）</source>
        <translation>Primary conductor, fp</translation>
    </message>
    <message>
        <source>导线 d &gt; 2δ 时 R_dc (d / 4δ + 1/4)；铜管 w &gt; 2δ 时 ρℓ / (π d δ)；否则 R_dc</source>
        <translation>wire, d &gt; 2δ: R_dc (d / 4δ + 1/4); tube, w &gt; 2δ: ρℓ / (π d δ); else R_dc</translation>
    </message>
    <message>
        <source>只计趋肤效应（相邻匝的邻近效应使它更大）</source>
        <translation>skin effect alone (neighbouring turns&apos; proximity adds to it)</translation>
    </message>
    <message>
        <source>火花隙电弧（估计）</source>
        <translation>Gap arc (estimate)</translation>
    </message>
    <message>
        <source>4 × 50 V × 段数 / (π Ipk)，Ipk ≈ Vf / Z0</source>
        <translation>4 × 50 V × gaps / (π Ipk), Ipk ≈ Vf / Z0</translation>
    </message>
    <message>
        <source>电弧近似恒定压降，每段约 50 V（估计）</source>
        <translation>an arc is nearly a constant drop, about 50 V a gap (an estimate)</translation>
    </message>
    <message>
        <source>初级电阻（用于模拟）</source>
        <translation>Primary resistance used</translation>
    </message>
    <message>
        <source>键入的；否则导体交流电阻 + 电弧；两者都没有时默认 1 Ω</source>
        <translation>as typed; else the conductor at fp + the arc; with neither, 1 Ω</translation>
    </message>
    <message>
        <source>一次放电模拟用的初级电阻</source>
        <translation>the primary resistance of the bang&apos;s simulation</translation>
    </message>
    <message>
        <source>次级导线长度</source>
        <translation>Secondary wire length</translation>
    </message>
    <message>
        <source>匝数 × π × 绕线直径</source>
        <translation>turns × π × winding diameter</translation>
    </message>
    <message>
        <source>几何</source>
        <translation>geometry</translation>
    </message>
    <message>
        <source>次级直流电阻</source>
        <translation>Secondary, DC</translation>
    </message>
    <message>
        <source>ρℓ / (π d²/4)</source>
        <translation>ρℓ / (π d²/4)</translation>
    </message>
    <message>
        <source>次级交流电阻（fs）</source>
        <translation>Secondary at fs</translation>
    </message>
    <message>
        <source>d &gt; 2δ 时 R_dc (d / 4δ + 1/4)，否则 R_dc</source>
        <translation>d &gt; 2δ: R_dc (d / 4δ + 1/4), else R_dc</translation>
    </message>
    <message>
        <source>只计趋肤效应</source>
        <translation>skin effect alone</translation>
    </message>
    <message>
        <source>次级 Q 上限</source>
        <translation>Secondary Q bound</translation>
    </message>
    <message>
        <source>2π fs Ls / R_ac：只计趋肤效应，是上限</source>
        <translation>2π fs Ls / R_ac: skin effect alone, an upper bound</translation>
    </message>
    <message>
        <source>邻近效应、骨架和辐射使实际 Q 更低；实测次级的损耗电阻常是它的 2–3 倍</source>
        <translation>proximity, the former and radiation lower the real Q; measured secondaries lose 2–3 times this</translation>
    </message>
    <message>
        <source>火花长度（上限）</source>
        <translation>Spark length (upper)</translation>
    </message>
    <message>
        <source>L ≈ 4.32 √P（1.7 英寸 × √瓦），P 为放电实际取用的功率</source>
        <translation>L ≈ 4.32 √P (1.7 in × √W), P the power the bangs take</translation>
    </message>
    <message>
        <source>实测线圈达到它的 0.3–1.0</source>
        <translation>measured coils reach 0.3–1.0 of it</translation>
    </message>
    <message>
        <source>按电源容量</source>
        <translation>From the supply&apos;s VA</translation>
    </message>
    <message>
        <source>L ≈ 4.32 √(电压 × 电流)，仅供对比</source>
        <translation>L ≈ 4.32 √(V × I), for comparison</translation>
    </message>
    <message>
        <source>最大匝间电压</source>
        <translation>Most volts a turn</translation>
    </message>
    <message>
        <source>V峰 × Δv / ΔN，v 为绕线上的电压分布（底 0，顶 1）</source>
        <translation>Vpeak × Δv / ΔN, v the voltage along the winding (0 at the base, 1 at the top)</translation>
    </message>
    <message>
        <source>调谐检查的场解（绕线电压分布）× 模拟的次级峰值</source>
        <translation>the tuning window&apos;s field solve (winding voltage) × the simulated peak</translation>
    </message>
    <message>
        <source>沿绕线的最大电场</source>
        <translation>Field along winding</translation>
    </message>
    <message>
        <source>V峰 × Δv / Δz</source>
        <translation>Vpeak × Δv / Δz</translation>
    </message>
    <message>
        <source>超过 10 kV/cm 可能沿表面飞弧（余量，不是实测的极限）</source>
        <translation>past 10 kV/cm racing sparks are to be feared (a margin, not a measured limit)</translation>
    </message>
    <message>
        <source>防击环到顶端电极</source>
        <translation>Strike ring to top load</translation>
    </message>
    <message>
        <source>两者表面之间的最短距离</source>
        <translation>the shortest distance between their surfaces</translation>
    </message>
    <message>
        <source>调谐检查的线圈几何</source>
        <translation>the tuning window&apos;s coil</translation>
    </message>
    <message>
        <source>防击环间隙击穿</source>
        <translation>Breakdown to the ring</translation>
    </message>
    <message>
        <source>约 30 + 5 d kV（d 以 cm 计），对比次级峰值</source>
        <translation>about 30 + 5 d kV (d in cm), against the secondary&apos;s peak</translation>
    </message>
    <message>
        <source>棒-板空气间隙的冲击击穿，±25%</source>
        <translation>impulse breakdown of a rod-to-plane air gap, ±25%</translation>
    </message>
    <message>
        <source>d 在 5–200 cm 之间</source>
        <translation>d from 5 to 200 cm</translation>
    </message>
    <message>
        <source>初级到顶端电极</source>
        <translation>Primary to top load</translation>
    </message>
    <message>
        <source>初级间隙击穿</source>
        <translation>Breakdown to primary</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>数太大了，超出了能计算的范围。</source>
        <translation>Too large a number to work with.</translation>
    </message>
    <message>
        <source>请输入数字。</source>
        <translation>Please enter a number.</translation>
    </message>
    <message>
        <source>数太大了：由它算出的结果超出了能显示的范围。</source>
        <translation>Too large: the figures worked out from it are beyond what can be shown.</translation>
    </message>
    <message>
        <source>数太小了：由它算出的结果超出了能显示的范围。</source>
        <translation>Too small: the figures worked out from it are beyond what can be shown.</translation>
    </message>
    <message>
        <source>和其他输入一起算不出结果：请检查这个数。</source>
        <translation>No result can be worked out with this and the other boxes: please check this number.</translation>
    </message>
    <message>
        <source>和其他输入一起算出的结果超出了能显示的范围：请检查这个数。</source>
        <translation>With the other boxes it gives figures beyond what can be shown: please check this number.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>TuningChart</name>
    <message>
        <source>初级匝数</source>
        <translation>Primary turns</translation>
    </message>
    <message>
        <source>频率 (kHz)</source>
        <translation>Frequency (kHz)</translation>
    </message>
    <message>
        <source>初级</source>
        <translation>fp</translation>
    </message>
    <message>
        <source>超出末匝</source>
        <translation>Past last turn</translation>
    </message>
    <message>
        <source>次级</source>
        <translation>fs</translation>
    </message>
    <message>
        <source>调谐点</source>
        <translation>Tuning</translation>
    </message>
    <message>
        <source>抽头</source>
        <translation>Tap</translation>
    </message>
    <message>
        <source>运行时</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>填好次级、顶端电极和初级，
这里画出调谐曲线</source>
        <translation>Fill in secondary, top load
and primary for the curve</translation>
    </message>
    <message>
        <source>%1 匝：初级 %2 kHz，次级 %3 kHz</source>
        <translation>%1 turns: primary %2 kHz, secondary %3 kHz</translation>
    </message>
    <message>
        <source>%1 匝：初级 %2 kHz</source>
        <translation>%1 turns: primary %2 kHz</translation>
    </message>
</context>
<context>
    <name>TuningCheck</name>
    <message>
        <source>已调谐：初级与次级（带顶端）的频率相差 %1 %，在 ±3 % 以内。</source>
        <translation>In tune: the primary and the loaded secondary differ by %1 %, within ±3 %.</translation>
    </message>
    <message>
        <source>初级频率偏高 %1 %，绕到 1000 匝也调不下来：请加大初级电容，或加大初级的直径。</source>
        <translation>The primary rings %1 % high and even 1000 turns do not bring it down: use a larger bank or a wider primary.</translation>
    </message>
    <message>
        <source>初级频率偏低 %1 %，绕到 1000 匝也调不下来：请加大初级电容，或加大初级的直径。</source>
        <translation>The primary rings %1 % low and even 1000 turns do not tune it: use a larger bank or a wider primary.</translation>
    </message>
    <message>
        <source>初级频率偏高 %1 %，调谐点在第 %2 匝，超出初级的最后一匝（共 %3 匝）：请给初级多绕几匝，或加大初级电容。</source>
        <translation>The primary rings %1 % high; the tuning point is at turn %2, past its last turn (%3 turns): wind more turns or use a larger bank.</translation>
    </message>
    <message>
        <source>初级频率偏低 %1 %，调谐点在第 %2 匝，超出初级的最后一匝（共 %3 匝）：请给初级多绕几匝，或加大初级电容。</source>
        <translation>The primary rings %1 % low; the tuning point is at turn %2, past its last turn (%3 turns): wind more turns or use a larger bank.</translation>
    </message>
    <message>
        <source>初级频率偏高 %1 %：抽头应多接约 %2 匝，从第 %3 匝移到第 %4 匝。</source>
        <translation>The primary rings %1 % high: move the tap out by about %2 turns, from turn %3 to turn %4.</translation>
    </message>
    <message>
        <source>初级频率偏高 %1 %：抽头应少接约 %2 匝，从第 %3 匝移到第 %4 匝。</source>
        <translation>The primary rings %1 % high: move the tap in by about %2 turns, from turn %3 to turn %4.</translation>
    </message>
    <message>
        <source>初级频率偏低 %1 %：抽头应多接约 %2 匝，从第 %3 匝移到第 %4 匝。</source>
        <translation>The primary rings %1 % low: move the tap out by about %2 turns, from turn %3 to turn %4.</translation>
    </message>
    <message>
        <source>初级频率偏低 %1 %：抽头应少接约 %2 匝，从第 %3 匝移到第 %4 匝。</source>
        <translation>The primary rings %1 % low: move the tap in by about %2 turns, from turn %3 to turn %4.</translation>
    </message>
    <message>
        <source>运行时火花的流光约增加 %1 pF，次级降到 %2 kHz，初级绕到 1000 匝也调不到。</source>
        <translation>Running, the sparks&apos; streamers add about %1 pF and the secondary drops to %2 kHz; not even 1000 primary turns reach it.</translation>
    </message>
    <message>
        <source>运行时火花的流光约增加 %1 pF，次级降到 %2 kHz：抽头范围从台上的第 %3 匝到运行时的第 %4 匝。</source>
        <translation>Running, the sparks&apos; streamers add about %1 pF and the secondary drops to %2 kHz: the tap band runs from turn %3 on the bench to turn %4 running.</translation>
    </message>
    <message>
        <source>耦合过紧，火花易沿次级爬电（k = %1，宜在 0.2 以下）：把次级抬高一些，或加大初级与次级的间距。</source>
        <translation>Coupling too tight, sparks may track down the secondary (k = %1, best below 0.2): raise the secondary or move primary and secondary further apart.</translation>
    </message>
    <message>
        <source>匝数必须大于 0。</source>
        <translation>The turns must be above 0.</translation>
    </message>
    <message>
        <source>初级最多按 1000 匝计算。</source>
        <translation>A primary is worked out up to 1000 turns.</translation>
    </message>
    <message>
        <source>请填写一个有限的高度。</source>
        <translation>Enter a finite height.</translation>
    </message>
    <message>
        <source>管径必须小于外径的一半。</source>
        <translation>The tube must be less than half the outer diameter.</translation>
    </message>
    <message>
        <source>抽头不能超出初级的最后一匝。</source>
        <translation>The tap cannot lie past the primary&apos;s last turn.</translation>
    </message>
    <message>
        <source>必须大于 0。</source>
        <translation>Must be above 0.</translation>
    </message>
    <message>
        <source>不能小于 0。</source>
        <translation>Must not be below 0.</translation>
    </message>
    <message>
        <source>防击环的外径、管径和高度要一起填，或者都不填。</source>
        <translation>Give the strike ring&apos;s outer diameter, tube and height together, or none of them.</translation>
    </message>
    <message>
        <source>防击环碰到地面。</source>
        <translation>The strike ring touches the floor.</translation>
    </message>
    <message>
        <source>防击环碰到顶端电极。</source>
        <translation>The strike ring touches the top load.</translation>
    </message>
    <message>
        <source>防击环碰到初级。</source>
        <translation>The strike ring touches the primary.</translation>
    </message>
    <message>
        <source>防击环碰到次级绕线。</source>
        <translation>The strike ring touches the secondary winding.</translation>
    </message>
    <message>
        <source>初级碰到顶端电极。</source>
        <translation>The primary touches the top load.</translation>
    </message>
    <message>
        <source>初级碰到次级绕线。</source>
        <translation>The primary touches the secondary winding.</translation>
    </message>
    <message>
        <source>顶端电极碰到地面。</source>
        <translation>The top load touches the floor.</translation>
    </message>
    <message>
        <source>顶端电极切进次级绕线。</source>
        <translation>The top load cuts into the secondary winding.</translation>
    </message>
    <message>
        <source>超过 1000</source>
        <translation>over 1000</translation>
    </message>
    <message>
        <source>初级频率偏低 %1 %，光是引线的电感就比调谐所需的多：请缩短引线、换粗一些的导线，或减小初级电容。</source>
        <translation>The primary rings %1 % low: the leads alone have more inductance than tuning wants. Shorten the leads, use a thicker conductor, or lower the bank.</translation>
    </message>
    <message>
        <source>失谐、调谐匝数和抽头范围按实测修正的次级频率 %1 kHz 算（模型为 %2 kHz）。</source>
        <translation>Detuning, turns to tune and the tap band are for the secondary as measured, %1 kHz (the model: %2 kHz).</translation>
    </message>
    <message>
        <source>实测频率与模型相差 %1 %，比通常的误差大得多：请确认测的是不带顶端还是带顶端的线圈，以及信号发生器的读数。</source>
        <translation>The measurement and the model differ by %1 %, far more than usual: check whether the coil was measured bare or with its top load, and the signal generator&apos;s reading.</translation>
    </message>
    <message>
        <source>倾角在 0° 到 90° 之间：0° 是蚊香式，90° 是螺线管。</source>
        <translation>The angle is from 0° to 90°: 0° is a flat spiral, 90° a solenoid.</translation>
    </message>
    <message>
        <source>引线的长度和导线直径要一起填，或者都不填。</source>
        <translation>Give the leads&apos; length and conductor diameter together, or neither.</translation>
    </message>
    <message>
        <source>引线至少要有导线直径的 10 倍长，才能按直导线算它的电感。</source>
        <translation>A lead must be at least ten times as long as its conductor is thick to be worked out as a straight wire.</translation>
    </message>
    <message>
        <source>房间的宽、长和天花板高度要一起填，或者都不填。</source>
        <translation>Give the room&apos;s width, length and ceiling height together, or none of them.</translation>
    </message>
    <message>
        <source>初级碰到地面，或落到了地面以下。</source>
        <translation>The primary touches the floor or lies below it.</translation>
    </message>
    <message>
        <source>天花板碰到防击环。</source>
        <translation>The ceiling touches the strike ring.</translation>
    </message>
    <message>
        <source>房间的墙碰到防击环。</source>
        <translation>The room&apos;s wall touches the strike ring.</translation>
    </message>
    <message>
        <source>天花板碰到初级。</source>
        <translation>The ceiling touches the primary.</translation>
    </message>
    <message>
        <source>房间的墙碰到初级。</source>
        <translation>The room&apos;s wall touches the primary.</translation>
    </message>
    <message>
        <source>天花板碰到顶端电极。</source>
        <translation>The ceiling touches the top load.</translation>
    </message>
    <message>
        <source>房间的墙碰到顶端电极。</source>
        <translation>The room&apos;s wall touches the top load.</translation>
    </message>
    <message>
        <source>天花板碰到次级绕线。</source>
        <translation>The ceiling touches the secondary winding.</translation>
    </message>
    <message>
        <source>房间的墙碰到次级绕线。</source>
        <translation>The room&apos;s wall touches the secondary winding.</translation>
    </message>
    <message>
        <source>房间对 fs 几乎没有影响（空旷地面上为 %1 kHz）。</source>
        <translation>The room changes fs by next to nothing (%1 kHz on an open floor).</translation>
    </message>
    <message>
        <source>房间使 fs 降低 %1 %（空旷地面上为 %2 kHz）。</source>
        <translation>The room lowers fs by %1 % (%2 kHz on an open floor).</translation>
    </message>
    <message>
        <source>房间使 fs 升高 %1 %（空旷地面上为 %2 kHz）。</source>
        <translation>The room raises fs by %1 % (%2 kHz on an open floor).</translation>
    </message>
</context>
<context>
    <name>TuningWindow</name>
    <message>
        <source>调谐检查</source>
        <translation>Tuning check</translation>
    </message>
    <message>
        <source>搁在绕线上</source>
        <translation>resting on winding</translation>
    </message>
    <message>
        <source>不装就留空</source>
        <translation>empty for none</translation>
    </message>
    <message>
        <source>最后一匝</source>
        <translation>last turn</translation>
    </message>
    <message>
        <source>运行估算给出</source>
        <translation>from the estimate</translation>
    </message>
    <message>
        <source>Ls 填入 T1；与 T1 在次级频率（带顶端）谐振的电容填入 T2；Lp 填入 T3；然后回到主界面。</source>
        <translation>Ls into T1; the capacitance ringing with T1 at the loaded secondary frequency into T2; Lp into T3.</translation>
    </message>
    <message>
        <source>次级</source>
        <translation>Secondary</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>绕线高度</source>
        <translation>Winding height</translation>
    </message>
    <message>
        <source>匝数</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>匝</source>
        <translation>turns</translation>
    </message>
    <message>
        <source>底端高出初级</source>
        <translation>Base above primary</translation>
    </message>
    <message>
        <source>离地高度</source>
        <translation>Height above floor</translation>
    </message>
    <message>
        <source>顶端电极</source>
        <translation>Top load</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>球</source>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>环</source>
        <translation>Toroid</translation>
    </message>
    <message>
        <source>不计顶端电极。</source>
        <translation>No top load.</translation>
    </message>
    <message>
        <source>球直径</source>
        <translation>Sphere diameter</translation>
    </message>
    <message>
        <source>环外径</source>
        <translation>Outer diameter</translation>
    </message>
    <message>
        <source>管径</source>
        <translation>Tube diameter</translation>
    </message>
    <message>
        <source>想要的电容</source>
        <translation>Wanted C</translation>
    </message>
    <message>
        <source>求外径</source>
        <translation>Find diameter</translation>
    </message>
    <message>
        <source>中心高出绕线顶</source>
        <translation>Centre above top</translation>
    </message>
    <message>
        <source>外径</source>
        <translation>Outer diameter</translation>
    </message>
    <message>
        <source>初级</source>
        <translation>Primary</translation>
    </message>
    <message>
        <source>螺线管</source>
        <translation>Solenoid</translation>
    </message>
    <message>
        <source>蚊香式</source>
        <translation>Flat spiral</translation>
    </message>
    <message>
        <source>匝间距+线径</source>
        <translation>Pitch (wire + gap)</translation>
    </message>
    <message>
        <source>内径</source>
        <translation>Inner diameter</translation>
    </message>
    <message>
        <source>线径</source>
        <translation>Wire diameter</translation>
    </message>
    <message>
        <source>匝间距</source>
        <translation>Gap between turns</translation>
    </message>
    <message>
        <source>抽头（第几匝）</source>
        <translation>Tap at turn</translation>
    </message>
    <message>
        <source>电容组</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>预计火花长度</source>
        <translation>Spark length</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>次级电感 Ls（Wheeler，同 T1）</source>
        <translation>Ls (Wheeler, as T1)</translation>
    </message>
    <message>
        <source>次级电感 Ls（电流片）</source>
        <translation>Ls (current sheet)</translation>
    </message>
    <message>
        <source>次级自身电容 Cself</source>
        <translation>Self-capacitance Cself</translation>
    </message>
    <message>
        <source>顶端电容 Ctop（孤立值）</source>
        <translation>Ctop (isolated)</translation>
    </message>
    <message>
        <source>顶端实际增加</source>
        <translation>Top adds in place</translation>
    </message>
    <message>
        <source>次级等效电容（原位）</source>
        <translation>Equivalent C in place</translation>
    </message>
    <message>
        <source>次级频率（不带顶端）</source>
        <translation>Secondary fs (bare)</translation>
    </message>
    <message>
        <source>次级频率（带顶端）</source>
        <translation>Secondary fs (loaded)</translation>
    </message>
    <message>
        <source>孤立值相加估算</source>
        <translation>Isolated values added</translation>
    </message>
    <message>
        <source>顶端起晕电压</source>
        <translation>Top load breakout</translation>
    </message>
    <message>
        <source>失谐（初级比次级）</source>
        <translation>Detuning (fp vs fs)</translation>
    </message>
    <message>
        <source>耦合系数 k</source>
        <translation>Coupling k</translation>
    </message>
    <message>
        <source>调谐所需初级匝数</source>
        <translation>Turns to tune</translation>
    </message>
    <message>
        <source>建议</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>填入主界面</source>
        <translation>Fill in main window</translation>
    </message>
    <message>
        <source>Wheeler 长螺线管公式，与次级线圈窗口填入 T1 的值相同：
L(µH) = N²R² / (9R + 10H)，R 为半径、H 为绕线高度，单位英寸。
来源：H. A. Wheeler，1928。绕线高度不小于直径的 0.4 倍时误差约 1 % 以内。</source>
        <translation>Wheeler&apos;s long-solenoid formula, the same value the secondary coil window puts into T1:
L(µH) = N²R² / (9R + 10H), R the radius and H the winding height, in inches.
Source: H. A. Wheeler, 1928. Within about 1 % for a winding at least 0.4 times its diameter long.</translation>
    </message>
    <message>
        <source>电流片电感：L = μ0 N² π r² / ℓ × kN(2r/ℓ)，Nagaoka 系数 kN 由完全椭圆积分算出。
来源：L. Lorenz 1879，H. Nagaoka 1909。对单层密绕线圈很准；频率和 k 都用这个值。单位 µH。</source>
        <translation>Current-sheet inductance: L = μ0 N² π r² / ℓ × kN(2r/ℓ), Nagaoka&apos;s kN by elliptic integrals.
Source: L. Lorenz 1879, H. Nagaoka 1909. Exact for a close-wound single layer; fs and k use it. µH.</translation>
    </message>
    <message>
        <source>次级自身电容，Medhurst 经验公式：Cself(pF) = D × (0.1126 h/D + 0.08 + 0.27 / √(h/D))，D、h 为 cm。
来源：R. G. Medhurst，Wireless Engineer，1947。适用于 h/D 约 1 到 5；不计骨架的介电常数。
只用于下面的“孤立值相加估算”；调谐用场解。</source>
        <translation>Self-capacitance, Medhurst&apos;s fit: Cself(pF) = D (0.1126 h/D + 0.08 + 0.27 / √(h/D)), D and h in cm.
Source: R. G. Medhurst, Wireless Engineer, 1947. Made for h/D of 1 to 5; no former dielectric.
Used only for “Isolated values added” below; tuning uses the field solve.</translation>
    </message>
    <message>
        <source>旧的估算：把 Medhurst 自身电容和孤立顶端电容相加，fs = 1 / (2π √(Ls (Cself + Ctop)))。
顶端电极在原位实际增加得少，所以这个频率通常低 10–20 %，仅供对比。单位 kHz。</source>
        <translation>The old estimate: Medhurst&apos;s Cself plus the isolated top load, fs = 1 / (2π √(Ls (Cself + Ctop))).
In place the top load adds less, so this usually reads 10–20 % low; for comparison only. In kHz.</translation>
    </message>
    <message>
        <source>顶端电极开始起晕（出火花）的顶端电压：Peek 起晕场强 ÷ 场解得到的顶端表面最大场强（每 kV 顶端电压）。
球：E = 27.2 (1 + 0.54 / √r) kV/cm；环的管按圆柱：E = 31 (1 + 0.308 / √r) kV/cm，r 为曲率半径（cm），标准空气密度。
来源：F. W. Peek，Dielectric Phenomena in High Voltage Engineering，1929。估算，约 ±20 %；
尖锐的零件或放电针会让火花在低得多的电压下出现。单位 kV（峰值）。</source>
        <translation>Top voltage where the top load breaks out: Peek&apos;s onset field ÷ peak surface field per kV at the top.
Sphere E = 27.2 (1 + 0.54/√r), tube as a cylinder E = 31 (1 + 0.308/√r) kV/cm; r in cm; standard air.
Source: F. W. Peek, Dielectric Phenomena in High Voltage Engineering, 1929. Estimate, about ±20 %;
sharp parts or a breakout point spark at far lower voltages. In kV (peak).</translation>
    </message>
    <message>
        <source>耦合系数 k = M / √(Lp Ls)：初级（到抽头）和次级每匝取一个圆环，
按 Maxwell 的同轴圆环互感公式逐对相加得 M。火花隙线圈一般 k ≈ 0.05–0.2；超过 0.2 火花易沿次级爬电。</source>
        <translation>Coupling k = M / √(Lp Ls): each turn of the primary (to the tap) and the secondary taken as a ring,
M by Maxwell&apos;s coaxial-ring formula, pair by pair. Usual k 0.05–0.2; above 0.2 sparks track down.</translation>
    </message>
    <message>
        <source>次级绕线底端离地面的高度，cm。地面按接地平面计算（镜像法）。
默认 50：典型的工作台。</source>
        <translation>Height of the winding&apos;s base above the floor, cm. The floor is a grounded plane (by images).
Default 50: a typical bench.</translation>
    </message>
    <message>
        <source>顶端电极中心比绕线顶端高出多少，cm。
留空：直接搁在绕线上（环的中心平面高出一个管半径，球心高出一个半径）。</source>
        <translation>How far the top load&apos;s centre is above the winding&apos;s top, cm.
Empty: resting on the winding (toroid centre plane one tube radius up, sphere centre one radius).</translation>
    </message>
    <message>
        <source>运行时预计的火花长度，cm。每条流光按每 30 cm 约 1 pF 加在顶端上（pupman 2006/May/msg00742），
次级频率随之降低，抽头也要往外移：建议里给出从台上到运行时的抽头范围，图上多一个“运行时”的点。
运行估算窗口按 Freau 规则（约 ±50 %）给出这个估计。留空：不算。</source>
        <translation>Expected spark length while running, cm. Streamers add ~1 pF per 30 cm (pupman 2006/May/msg00742):
fs drops and the tap moves out; the advice shows the tap band, the chart a “Running” point.
The operation estimate gives this by Freau&apos;s rule (about ±50 %). Empty: not counted.</translation>
    </message>
    <message>
        <source>防击环：套在顶端外面的接地圆环，接住打偏的火花。
填外径、管径（cm）和它的中心平面离地的高度（cm）；不装就三个都留空。</source>
        <translation>Strike ring: a grounded ring around the top load that catches stray sparks.
Outer and tube diameter, and its centre plane above the floor, all in cm; all three empty for none.</translation>
    </message>
    <message>
        <source>必须大于 0。</source>
        <translation>Must be above 0.</translation>
    </message>
    <message>
        <source>先填好管径，才能求外径。</source>
        <translation>Fill in the tube diameter first: the outer diameter is found for it.</translation>
    </message>
    <message>
        <source>这个管径下，没有哪个外径能得到这么小的电容：环的中孔合拢时也有 %1 pF。请减小管径，或加大想要的电容。</source>
        <translation>No outer diameter gives a capacitance this small with this tube: even with its hole closed the toroid has %1 pF. Make the tube thinner or the wanted capacitance larger.</translation>
    </message>
    <message>
        <source>这个管径下，没有哪个外径能得到这么大的电容：外径要超过管径的一千万倍。请加大管径。</source>
        <translation>No outer diameter gives a capacitance this large with this tube: it would take more than ten million tube diameters. Make the tube thicker.</translation>
    </message>
    <message>
        <source>还要填：%1。填好了这里就给出调谐建议。</source>
        <translation>Still to fill in: %1. Then the tuning advice appears here.</translation>
    </message>
    <message>
        <source>改好了这里就画出线圈的电场。</source>
        <translation>Once that is mended, the coil&apos;s field is drawn here.</translation>
    </message>
    <message>
        <source>顶端电极孤立时（远离一切物体）的电容。球：C = 4π ε0 r；环：环形坐标下的精确级数。
来源：A. C. M. de Queiroz，“Capacitance calculations”。装到线圈上后增加的不是这个值：
在空旷的台面上增加得更少；离地面或防击环很近时可能更多（见“顶端实际增加”）。单位 pF。</source>
        <translation>The top load&apos;s capacitance far from everything. Sphere: C = 4π ε0 r; toroid: exact toroidal series.
Source: A. C. M. de Queiroz, “Capacitance calculations”. On a coil it does not add this:
less on an open bench, possibly more near the floor or a strike ring (see “Top adds in place”). pF.</translation>
    </message>
    <message>
        <source>顶端电极装在线圈上、地面和初级都在时实际增加的电容：场解的等效电容，带顶端减去不带顶端。
它挡住了顶部几匝，初级又分走了电力线，所以在空旷的台面上比孤立值小；
离地面或防击环很近时，它对地的电容增大，可能比孤立值还大。单位 pF。</source>
        <translation>What the top load adds on the coil, floor and primary in place: field equivalent C, loaded minus bare.
It shields the top turns and the primary takes field lines: below isolated on an open bench;
near the floor or a strike ring its capacitance to ground grows and it can add more than isolated. In pF.</translation>
    </message>
    <message>
        <source>次级直径</source>
        <translation>Secondary diameter</translation>
    </message>
    <message>
        <source>次级匝数</source>
        <translation>Secondary turns</translation>
    </message>
    <message>
        <source>环管径</source>
        <translation>Toroid tube diameter</translation>
    </message>
    <message>
        <source>初级直径</source>
        <translation>Primary diameter</translation>
    </message>
    <message>
        <source>初级匝数</source>
        <translation>Primary turns</translation>
    </message>
    <message>
        <source>初级匝间距+线径</source>
        <translation>Primary pitch</translation>
    </message>
    <message>
        <source>初级内径</source>
        <translation>Primary inner diameter</translation>
    </message>
    <message>
        <source>初级线径</source>
        <translation>Primary wire diameter</translation>
    </message>
    <message>
        <source>初级匝间距</source>
        <translation>Primary gap between turns</translation>
    </message>
    <message>
        <source>抽头</source>
        <translation>Tap</translation>
    </message>
    <message>
        <source>顶端电极中心高度</source>
        <translation>Top load centre</translation>
    </message>
    <message>
        <source>防击环外径</source>
        <translation>Strike ring outer diameter</translation>
    </message>
    <message>
        <source>防击环管径</source>
        <translation>Strike ring tube diameter</translation>
    </message>
    <message>
        <source>防击环离地高度</source>
        <translation>Strike ring height</translation>
    </message>
    <message>
        <source>0–90</source>
        <translation>0–90</translation>
    </message>
    <message>
        <source>不计就留空</source>
        <translation>empty for none</translation>
    </message>
    <message>
        <source>空旷地面留空</source>
        <translation>empty: open floor</translation>
    </message>
    <message>
        <source>没测就留空</source>
        <translation>empty: not measured</translation>
    </message>
    <message>
        <source>次级等效电容（按实测修正）</source>
        <translation>Equivalent C (meas.)</translation>
    </message>
    <message>
        <source>失谐（初级比实测次级）</source>
        <translation>Detuning (meas. fs)</translation>
    </message>
    <message>
        <source>调谐所需初级匝数（按实测）</source>
        <translation>Turns to tune (meas.)</translation>
    </message>
    <message>
        <source>引线总长</source>
        <translation>Lead length</translation>
    </message>
    <message>
        <source>导线直径</source>
        <translation>Conductor dia.</translation>
    </message>
    <message>
        <source>房间宽</source>
        <translation>Room width</translation>
    </message>
    <message>
        <source>房间长</source>
        <translation>Room length</translation>
    </message>
    <message>
        <source>天花板高</source>
        <translation>Ceiling height</translation>
    </message>
    <message>
        <source>不带顶端</source>
        <translation>Bare</translation>
    </message>
    <message>
        <source>带顶端</source>
        <translation>With top load</translation>
    </message>
    <message>
        <source>实测频率</source>
        <translation>Measured fs</translation>
    </message>
    <message>
        <source>模型误差</source>
        <translation>Model error</translation>
    </message>
    <message>
        <source>修正后 fs（带顶端）</source>
        <translation>fs corrected (loaded)</translation>
    </message>
    <message>
        <source>防击环</source>
        <translation>Strike ring</translation>
    </message>
    <message>
        <source>引线</source>
        <translation>Leads</translation>
    </message>
    <message>
        <source>房间</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>防击环：套在顶端外面的接地圆环。不装就留空。</source>
        <translation>Strike ring: a grounded ring around the top. Leave it empty for none.</translation>
    </message>
    <message>
        <source>从电容组和火花隙到初级的引线：它们的电感和初级串联，算初级频率和调谐匝数时要加上。不计就留空。</source>
        <translation>The leads from the bank and the gap to the primary: their inductance is in series with the primary&apos;s, in fp and the turns to tune. Leave them empty to leave them out.</translation>
    </message>
    <message>
        <source>线圈所在房间的墙和天花板接地，会使次级频率降低。留空：空旷的地面上。</source>
        <translation>The walls and the ceiling of the coil&apos;s room are grounded and lower the secondary&apos;s frequency. Empty: an open floor.</translation>
    </message>
    <message>
        <source>用信号发生器实测的次级频率：填了就按实测修正次级，给出抽头建议。</source>
        <translation>The secondary&apos;s frequency measured with a signal generator: given, the secondary is corrected to it and the tap advice follows.</translation>
    </message>
    <message>
        <source>（已填，计入计算）</source>
        <translation>(given: worked into the figures)</translation>
    </message>
    <message>
        <source>锥形</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>第一匝直径</source>
        <translation>First turn dia.</translation>
    </message>
    <message>
        <source>倾角</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>初级电感 Lp（线圈）</source>
        <translation>Primary Lp (coil)</translation>
    </message>
    <message>
        <source>引线电感</source>
        <translation>Leads&apos; inductance</translation>
    </message>
    <message>
        <source>初级频率（含引线）</source>
        <translation>fp (with leads)</translation>
    </message>
    <message>
        <source>次级频率由电场解算出：顶端电极、地面、初级、防击环和房间都在原位。Ctop 是孤立值：在空旷的台面上，顶端电极装上后增加得比它少；离地面或防击环很近时可能比它多。“孤立值相加估算”是旧算法，供对比。</source>
        <translation>The secondary&apos;s frequencies come from the field solve, with the top load, the floor, the primary, a strike ring and the room in place. Ctop is the isolated value: on an open bench the top load adds less than that, maybe more near the floor or a strike ring. “Isolated values added” is the old estimate, for comparison.</translation>
    </message>
    <message>
        <source>次级在原位的等效电容：Ceq = 1 / ((2π fs)² Ls)，fs 为场解的带顶端基频，Ls 为电流片电感。
填了实测频率时，这里是按实测修正后的值：使模型的频率与实测相符（见“实测频率”）。
“填入主界面”按 T1 的电感换算后填入 T2；运行估算用它作次级电容。单位 pF。</source>
        <translation>The secondary&apos;s equivalent capacitance in place: Ceq = 1 / ((2π fs)² Ls), fs the field solve&apos;s loaded fundamental, Ls the current-sheet inductance.
With a measured frequency given, this is the value corrected to it: the model then rings where the coil was measured (see “Measured fs”).
“Fill in main window” converts it to T1&apos;s inductance and puts it in T2; the running estimate takes it as the secondary&apos;s capacitance. Unit pF.</translation>
    </message>
    <message>
        <source>不带顶端电极时次级的基频。方法：轴对称边界元静电场解（环形面元，地面用镜像，初级、防击环和房间接地），
次级分成 24 段，按分布参数模型求 L·C 的本征值。实测的裸线圈比这里高约 1.5–2 %；
墙和天花板会让频率降低约 1–3 %（填了房间就计入），别的线圈也会让它变化，塑料骨架的介电常数会让小线圈的频率偏低。单位 kHz。</source>
        <translation>The secondary&apos;s fundamental without its top load. Method: axisymmetric boundary-element electrostatics (ring panels, the floor by images, the primary, a strike ring and the room grounded),
the secondary cut into 24 sections, the eigenvalue of L·C of the distributed model. Measured bare coils ring about 1.5–2 % higher;
walls and a ceiling lower the frequency by about 1–3 % (worked in when a room is given), other coils move it too, and a plastic former&apos;s dielectric lowers small coils&apos; frequency. Unit kHz.</translation>
    </message>
    <message>
        <source>带顶端电极时次级的基频：场解（顶端电极、地面、初级、防击环和房间都在原位），次级按分布参数模型。
调谐匝数、失谐、建议和调谐曲线都用这个频率。误差同上，约 ±3 %。单位 kHz。</source>
        <translation>The secondary&apos;s fundamental with its top load: the field solve (top load, floor, primary, strike ring and room in place), the secondary as a distributed model.
The turns to tune, the detuning, the advice and the tuning chart use it (or the measured coil&apos;s, where one is given). Error as above, about ±3 %. Unit kHz.</translation>
    </message>
    <message>
        <source>初级线圈本身到抽头处的电感，不含引线。Wheeler 公式（英寸）：螺线管 L(µH) = N²R² / (9R + 10H)；
蚊香式 L(µH) = N²R² / (30R − 11Di)，R 为平均半径、Di 为内径。来源：H. A. Wheeler，1928。
锥形没有 Wheeler 公式：每匝取一个圆环，按 Maxwell 的同轴圆环互感公式逐对相加（自感按导线半径）。
螺线管和蚊香式与初级窗口填入 T3 的值相同。螺线管长度不小于直径的 0.4 倍时约 1 % 以内；
蚊香式的宽度不小于平均半径的五分之一时约 5 % 以内。单位 µH。</source>
        <translation>The primary coil&apos;s own inductance up to the tap, without the leads. Wheeler&apos;s formulas (inches): solenoid L(µH) = N²R² / (9R + 10H);
flat spiral L(µH) = N²R² / (30R − 11Di), R the mean radius, Di the inner diameter. Source: H. A. Wheeler, 1928.
A cone has no Wheeler formula: a ring per turn, Maxwell&apos;s mutual inductance of coaxial rings summed over every pair (the self terms by the wire&apos;s radius).
Solenoid and spiral as the primary windows write into T3. A solenoid at least 0.4 times as long as wide: within about 1 %;
a spiral at least a fifth of its mean radius wide: within about 5 %. Unit µH.</translation>
    </message>
    <message>
        <source>从电容组和火花隙到初级的引线的电感，按一根直的圆导线算（高频，电流在表面）：
L = (μ0 ℓ / 2π) (ln(2ℓ / r) − 1)，ℓ 为引线总长，r 为导线半径（Rosa 公式）。
引线弯曲或来回走线时实际值会不同。它与初级电感串联：初级频率和调谐匝数都计入它。单位 µH。</source>
        <translation>The inductance of the leads from the bank and the gap to the primary, as one straight round conductor (high frequency, the current on its surface):
L = (μ0 ℓ / 2π) (ln(2ℓ / r) − 1), ℓ the leads&apos; whole length, r the conductor&apos;s radius (Rosa&apos;s formula).
Bent or doubled back, real leads differ. It is in series with the primary&apos;s: fp and the turns to tune include it. Unit µH.</translation>
    </message>
    <message>
        <source>初级频率：fp = 1 / (2π √((Lp + L引线) Cp))，Lp 为初级线圈到抽头的电感，
L引线为引线电感（没填引线就不计），Cp 为电容组。单位 kHz。</source>
        <translation>Primary frequency: fp = 1 / (2π √((Lp + Lleads) Cp)), Lp the primary coil&apos;s inductance up to the tap,
Lleads the leads&apos; (none without leads), Cp the bank. Unit kHz.</translation>
    </message>
    <message>
        <source>失谐 = (fp − fs) / fs × 100 %，fp 含引线，fs 为场解的带顶端频率；
填了实测频率时 fs 为按实测修正后的频率。显示到 0.1 %；显示的数在 ±3.0 % 以内就算已调谐。</source>
        <translation>Detuning = (fp − fs) / fs × 100 %, fp with the leads, fs the field solve&apos;s loaded frequency;
with a measured frequency given, fs corrected to it. Shown to 0.1 %; within ±3.0 % as shown counts as in tune.</translation>
    </message>
    <message>
        <source>调谐所需初级匝数：初级的电感加上引线电感，与电容组在 fs（场解，带顶端；
填了实测频率时按实测修正）谐振时的匝数，二分法求到 0.01 匝。抽头应接在这一匝。</source>
        <translation>Turns to tune: the turns at which the primary&apos;s inductance plus the leads&apos; rings with the bank at fs (the field solve, loaded;
corrected to a measured frequency where one is given), found by bisection to 0.01 turn. The tap belongs on this turn.</translation>
    </message>
    <message>
        <source>模型误差 = (模型频率 − 实测频率) / 实测频率 × 100 %，按所选的“不带顶端”或“带顶端”比较。
裸线圈通常在 ±3 % 以内；房间、骨架的介电常数和测量方法都会让它变大。</source>
        <translation>Model error = (model − measured) / measured × 100 %, bare or with the top load as chosen.
Bare coils are usually within ±3 %; the room, the former&apos;s dielectric and the way of measuring make it larger.</translation>
    </message>
    <message>
        <source>按实测修正后的次级频率（带顶端）。实测不带顶端时，不带顶端和带顶端的等效电容
都乘以 (模型频率 / 实测频率)²；实测带顶端时，带顶端的等效电容按实测换算，这里就等于实测值。
失谐、调谐匝数和抽头范围都按这个频率算。单位 kHz。</source>
        <translation>The loaded secondary&apos;s frequency corrected to the measurement. Measured bare, the bare and the loaded equivalent capacitance
are both multiplied by (model / measured)²; measured with the top load, the loaded one rings at the measurement, and this is it.
The detuning, the turns to tune and the tap band use this frequency. Unit kHz.</translation>
    </message>
    <message>
        <source>用信号发生器测出的次级谐振频率，kHz：上面选它是不带顶端还是带顶端测的。
填了就按实测修正次级（实测比模型可靠）；留空：只用模型。</source>
        <translation>The secondary&apos;s resonant frequency measured with a signal generator, kHz; choose above whether bare or with the top load.
Given, the secondary is corrected to it (a measurement outranks the model); empty: the model alone.</translation>
    </message>
    <message>
        <source>锥形初级的倾角：匝沿斜面向外向上绕，斜面与水平面的夹角，0° 到 90°。
0° 是蚊香式，90° 是螺线管；常见的倒锥形约 20°–45°。</source>
        <translation>The cone&apos;s angle: the turns climb outward along a slope, this many degrees above the horizontal, 0° to 90°.
0° is a flat spiral, 90° a solenoid; inverse cones are usually built at 20°–45°.</translation>
    </message>
    <message>
        <source>锥形初级第一匝（最里、最低的一匝）中心线的直径，cm。
第一匝的中心在“底端高出初级”所定的高度上，以后每匝沿斜面移动一个线径加匝间距。</source>
        <translation>The diameter of the cone&apos;s first (innermost, lowest) turn, at its centre line, cm.
The first turn&apos;s centre is at the height “Base above primary” sets; each turn after it is a wire plus a gap further along the slope.</translation>
    </message>
    <message>
        <source>从电容组和火花隙到初级的引线：总长和导线直径（cm），按直导线算电感。
长度至少要有直径的 10 倍；不计就两个都留空。</source>
        <translation>The leads from the bank and the gap to the primary: their whole length and conductor diameter (cm), worked out as a straight wire.
At least ten times as long as thick; both empty to leave them out.</translation>
    </message>
    <message>
        <source>线圈所在的房间：宽、长和天花板高度（cm），线圈在房间中央。
场解把它当作同样地面面积的接地圆筒形房间（直径 √(4 宽 长 / π)）加接地的天花板。
空旷的地面就三个都留空。</source>
        <translation>The coil&apos;s room: width, length and ceiling height (cm), the coil in its middle.
The field solve takes a grounded round room of the same floor area (diameter √(4 width length / π)) under a grounded ceiling.
All three empty for an open floor.</translation>
    </message>
    <message>
        <source>锥形第一匝直径</source>
        <translation>Cone first turn diameter</translation>
    </message>
    <message>
        <source>锥形倾角</source>
        <translation>Cone angle</translation>
    </message>
    <message>
        <source>引线导线直径</source>
        <translation>Lead conductor diameter</translation>
    </message>
</context>
</TS>
