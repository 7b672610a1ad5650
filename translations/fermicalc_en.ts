<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>fermicalc</name>
    <message>
        <source>重要</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>初めてお使いになる時は「ヘルプ（H)」の「使い方｣を読んでからご使用ください</source>
        <translation>Using this for the first time? Read &quot;Usage&quot; in the &quot;Help&quot; menu first.</translation>
    </message>
    <message>
        <source>実行(&amp;R)</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>プログラムを実行します</source>
        <translation>Runs the calculation</translation>
    </message>
    <message>
        <source>クリアー(&amp;C)</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>結果とグラフをクリアーにします</source>
        <translation>Clears the result and the charts</translation>
    </message>
    <message>
        <source>プログラムの進行状況</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>設定1</source>
        <translation>Settings 1</translation>
    </message>
    <message>
        <source>設定２</source>
        <translation>Settings 2</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Nt,Ptのグラフ</source>
        <translation>Nt, Pt</translation>
    </message>
    <message>
        <source>Ｅｆのグラフ</source>
        <translation>Ef</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>ドナー</source>
        <translation>Donors</translation>
    </message>
    <message>
        <source>アクセプタ</source>
        <translation>Acceptors</translation>
    </message>
    <message>
        <source>△ED1</source>
        <translation>ΔED1</translation>
    </message>
    <message>
        <source>ｍｅV</source>
        <translation>meV</translation>
    </message>
    <message>
        <source>△ＥＤ2</source>
        <translation>ΔED2</translation>
    </message>
    <message>
        <source>ｍｅＶ</source>
        <translation>meV</translation>
    </message>
    <message>
        <source>△ＥＡ1</source>
        <translation>ΔEA1</translation>
    </message>
    <message>
        <source>△ＥＡ2</source>
        <translation>ΔEA2</translation>
    </message>
    <message>
        <source>開始温度</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>終了温度</source>
        <translation>End</translation>
    </message>
    <message>
        <source>ND1</source>
        <translation>ND1</translation>
    </message>
    <message>
        <source>ｃｍ-3</source>
        <translation>cm⁻³</translation>
    </message>
    <message>
        <source>ＮＤ2</source>
        <translation>ND2</translation>
    </message>
    <message>
        <source>ＮＡ1</source>
        <translation>NA1</translation>
    </message>
    <message>
        <source>ＮＡ2</source>
        <translation>NA2</translation>
    </message>
    <message>
        <source>温度間隔</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>温度設定</source>
        <translation>Temperatures</translation>
    </message>
    <message>
        <source>ＯＳ選択</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>windows 98(含む９５，ｍｅ）</source>
        <translation>Windows 98 (also 95, Me)</translation>
    </message>
    <message>
        <source>windows NT(含む2000）</source>
        <translation>Windows NT (also 2000)</translation>
    </message>
    <message>
        <source>ドナー選択</source>
        <translation>Donor species</translation>
    </message>
    <message>
        <source>アクセプタ選択</source>
        <translation>Acceptor species</translation>
    </message>
    <message>
        <source>ベース材料選択</source>
        <translation>Base material</translation>
    </message>
    <message>
        <source>Ｓｉ（シリコン）</source>
        <translation>Si (silicon)</translation>
    </message>
    <message>
        <source>多数キャリア</source>
        <translation>Majority</translation>
    </message>
    <message>
        <source>ｐ、ｎ判定</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>対数表示</source>
        <translation>Logarithmic</translation>
    </message>
    <message>
        <source>通常表示</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>緑線：正孔密度Ｐｔ</source>
        <translation>Green: holes Pt</translation>
    </message>
    <message>
        <source>赤線：電子密度Ｎｔ</source>
        <translation>Red: electrons Nt</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>98系用保存(&amp;A)</source>
        <translation>&amp;98 family (.ke9)</translation>
    </message>
    <message>
        <source>NT系用保存(&amp;B)</source>
        <translation>&amp;NT family (.kek)</translation>
    </message>
    <message>
        <source>読み込み</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>98系用読み込み(&amp;A)</source>
        <translation>&amp;98 family (.ke9)</translation>
    </message>
    <message>
        <source>NT系用読み込み(&amp;B)</source>
        <translation>&amp;NT family (.kek)</translation>
    </message>
    <message>
        <source>Textで保存(&amp;T)</source>
        <translation>Save as &amp;text</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>使い方(&amp;U)</source>
        <translation>&amp;Usage</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>更新情報(&amp;K)</source>
        <translation>Update &amp;history</translation>
    </message>
    <message>
        <source>テキストファイル(*.txt)|*.txt</source>
        <translation>Text files (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>実行結果ファイル(*.kek)|*.kek</source>
        <translation>NT-family result files (*.kek)|*.kek</translation>
    </message>
    <message>
        <source>実行結果ファイル(*.kek）|*.kek</source>
        <translation>NT-family result files (*.kek)|*.kek</translation>
    </message>
    <message>
        <source>98系用結果ファイル(*.ke9）|*.ke9</source>
        <translation>98-family result files (*.ke9)|*.ke9</translation>
    </message>
    <message>
        <source>98系用実行結果ファイル(*.ke9)|*.ke9</source>
        <translation>98-family result files (*.ke9)|*.ke9</translation>
    </message>
    <message>
        <source>実行結果ファイル|*.kek;*.ke9</source>
        <translation>Result files|*.kek;*.ke9</translation>
    </message>
    <message>
        <source>O&#x3000;K(&amp;K)</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>使い方を閉じます</source>
        <translation>Closes the usage help</translation>
    </message>
    <message>
        <source>O&#x3000;K(&amp;L)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>更新情報を閉じます</source>
        <translation>Closes the update history</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About fermicalc</translation>
    </message>
    <message>
        <source>Version1.1</source>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>電子密度、正孔密度の温度依存性</source>
        <translation>Electron and hole densities against temperature</translation>
    </message>
    <message>
        <source>電子密度、正孔密度の温度依存性（対数表示）</source>
        <translation>Electron and hole densities against temperature (logarithmic)</translation>
    </message>
    <message>
        <source>フェルミ準位の温度依存性</source>
        <translation>Fermi level against temperature</translation>
    </message>
    <message>
        <source>電子密度&#x3000;Ｎｔ、&#x3000;正孔密度&#x3000;Ｐｔ</source>
        <translation>Nt (electrons), Pt (holes)</translation>
    </message>
    <message>
        <source>電子密度&#x3000;ｌｏｇＮｔ、正孔密度ｌｏｇＰｔ</source>
        <translation>log Nt (electrons), log Pt (holes)</translation>
    </message>
    <message>
        <source>フェルミ準位&#x3000;Ｅｆ（ｅＶ）</source>
        <translation>Fermi level Ef (eV)</translation>
    </message>
    <message>
        <source>表示言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>フェルミ準位計算 fermicalc</source>
        <translation>fermicalc Fermi-level calculator</translation>
    </message>
    <message>
        <source>fermicalc 開発グループ</source>
        <translation>the fermicalc developers</translation>
    </message>
    <message>
        <source>半導体物性の学習のために作成しました</source>
        <translation>Made for learning semiconductor physics</translation>
    </message>
    <message>
        <source>入力が変更されています。表示中の結果は変更前の入力によるものです（実行すると更新されます）。</source>
        <translation>The inputs have changed: the result shown belongs to the earlier inputs (Run to update it).</translation>
    </message>
    <message>
        <source>このプログラムの使い方
1、｢設定1｣の条件を選択してください。
2、以上で通常設定は完了です
&#x3000;&#x3000;もし、自分で「設定１」のアクセプタ、ドナーの値を代入したい場合は値を
&#x3000;&#x3000;四角の中に入力してください。
3、｢実行」ボタンをクリックするか、キーボードで「R]を押してください。
4、「結果」に結果が表示されますのでしばらくお待ちください。

保存のしかた
①、plot32というソフトで結果を使いたい場合は上部の｢ファイル(F)」の項目
&#x3000;&#x3000;の「Textで保存」を選んでください。
②、windowsNT系で本ソフトを使って結果を読み込みたい時は、「ファイル（
&#x3000;&#x3000;&#x3000;F)｣の項目の「保存」、「NT系用保存」を選んでください。
③、windows98系で本ソフトを使って結果を読み込みたい時は、「ファイル（
&#x3000;&#x3000;&#x3000;F)」の項目の「保存」、「９８系用保存」を選んでください。
&#x3000;&#x3000;

読み込みのしかた
①、windowsNT系用に保存した結果は「ファイル(F)」の項目の「読み込み」、
&#x3000;&#x3000;&#x3000;「NT系用読み込み」を使用してください。
②、windows98系用に保存した結果は「ファイル(F)」の項目の「読み込み」、
&#x3000;&#x3000;&#x3000;「９８系用読み込み」を使用してください。
&#x3000;&#x3000;
警告）&#x3000;あなたの使用しているOSと違うタイプのOS用に保存した結果を絶対
&#x3000;&#x3000;&#x3000;&#x3000;に読み込まないでください。エラーが起こり最悪の場合、windows自
&#x3000;&#x3000;&#x3000;&#x3000;体がとまる可能性があります。

---ver1.0御使用の方へ--------
ver1.1より保存方法が変更になりましたので以下の変更をお願いします。
1、windows98系の保存結果の場合
結果のファイルをtextファイルとして開き、現在書き込まれている行のしたに
10
700
0.1
1
1
1
と数字を書き込み保存してください。

2、windowsNT系の保存結果の場合
同様にtextファイルとして開き、現在書き込まれているファイルの下部の8行
切り取り、一番上に貼り付け、その下に98系と同様の数字を書き込み保存し
て下さい。

なお、ファイルの拡張子は変更しないでください。</source>
        <translation>How to use this program
1. Choose the condition on &quot;Settings 1&quot;.
2. That completes the usual settings.
   To give your own acceptor and donor values on &quot;Settings 1&quot;,
   type the values into the boxes.
3. Click the &quot;Run&quot; button, or press &quot;R&quot; on the keyboard.
4. The result appears on &quot;Result&quot;; please wait a moment.

How to save
(1) To use the result in the program plot32, choose
    &quot;Save as text&quot; in the &quot;File (F)&quot; menu at the top.
(2) To load the result again with this program on the
    Windows NT family, choose &quot;Save&quot;, &quot;NT family&quot; in the
    &quot;File (F)&quot; menu.
(3) To load the result again with this program on the
    Windows 98 family, choose &quot;Save&quot;, &quot;98 family&quot; in the
    &quot;File (F)&quot; menu.


How to load
(1) For a result saved for the Windows NT family, use
    &quot;Load&quot;, &quot;NT family&quot; in the &quot;File (F)&quot; menu.
(2) For a result saved for the Windows 98 family, use
    &quot;Load&quot;, &quot;98 family&quot; in the &quot;File (F)&quot; menu.

Warning) Never load a result saved for another type of OS
        than the one you use. An error occurs, and at worst
        Windows itself may stop.

--- For users of ver1.0 --------
The way of saving changed in ver1.1; please change your files
as follows.
1. A result saved on the Windows 98 family
Open the result file as a text file and, below the lines it
holds now, write the numbers
10
700
0.1
1
1
1
and save it.

2. A result saved on the Windows NT family
Likewise open it as a text file, cut the last 8 lines of the
file, paste them at the top, write the same numbers as for the
98 family below them and save it.

Do not change the file&apos;s extension.</translation>
    </message>
    <message>
        <source>---この版で加わったこと---------
・ページ「詳細」：行ごとのソルバーの診断（評価回数、
&#x3000;残差、フェルミ準位の不確かさ、イオン化率、ボルツマン
&#x3000;近似が成り立つか）と、温度領域（凍結・飽和・真性）、
&#x3000;活性化エネルギーの当てはめを表示します。注意する行が
&#x3000;あるとタブに ⚠ が付きます。
・ページ「モデル」：計算の定数、バンドギャップ・有効状態
&#x3000;密度・真性キャリア密度の表とグラフ、実測との比較。
・グラフを右クリックするとメニューが開きます（Tab で
&#x3000;グラフを選び、メニューキーか Shift＋F10 でも）：
&#x3000;全体表示、画像として保存（PNG・SVG・PDF）、データを
&#x3000;コピー、温度軸（K）、領域・準位・近似直線の表示、比較。
・グラフはホイールで拡大・縮小、ドラッグで移動、ダブル
&#x3000;クリックで元の表示。キーボードでは ＋ と － で拡大・
&#x3000;縮小、矢印キーで移動、Home で元の表示、Ctrl＋←→ で
&#x3000;点から点へ値を読み取ります。
・比較：「比較に追加」で今の結果を、「比較用に読み込み
&#x3000;...」で結果ファイルを、8 件まで重ねて描きます。「参照解
&#x3000;を比較に追加」は同じ入力を倍精度いっぱいに解いた曲線、
&#x3000;「フェルミ・ディラック解を比較に追加」はフェルミ・
&#x3000;ディラック統計の曲線です。比較はファイルに入りません。
・実行の後で入力を変えると、次に実行するまで結果の
&#x3000;ページに「変更前の入力」と表示されます。
・98系用とNT系用のファイルは、このプログラムではどの
&#x3000;OS でも保存し読み込めます（上の警告は元の版のもの
&#x3000;です）。
・ページ「モデル」の「モデル設定」：キャリア統計（ボルツ
&#x3000;マン・フェルミ・ディラック）、イオン化エネルギーのモデル、
&#x3000;バンドギャップ縮小、材料（Si・Ge・GaAs・4H-SiC・GaN）、
&#x3000;縮退度を選べます。値にはそれぞれ出典が付きます。次の実行
&#x3000;からそのモデルで解き、結果のページにモデルが示されます。
・ページ「輸送」：選んだ移動度モデルで、抵抗率、ホール係数、
&#x3000;電子と正孔の移動度を描きます。
・ページ「電荷バランス」：選んだ行の温度で、正と負の電荷を
&#x3000;フェルミ準位に対して描きます。交点がその行のフェルミ準位
&#x3000;です。温度は表の行、グラフの点、スライダーで選びます。
・「計算」の「自動計算」：入力を変えるたびに計算し直します。
&#x3000;ウィンドウの横のつまみでエネルギーと濃度を動かせます。
・「ファイル」の「測定データを読み込み...」とページ「フィット」：
&#x3000;測定した n、p かホール係数の温度依存性にドナー準位と補償
&#x3000;アクセプタを当てはめ、誤差、AIC と BIC、FCCS を示します。
・「表示言語」で日本語と英語を切り替えます（次の起動でも
&#x3000;使われます）。起動するときの fermicalc --lang en、
&#x3000;--lang ja でも選べます。
・ウィンドウなしで計算する fermicalc-batch もあります
&#x3000;（man fermicalc-batch）。</source>
        <translation>--- What this version adds --------
- The page &quot;Details&quot;: the solver&apos;s diagnostics of every row
  (evaluations, imbalance, uncertainty of the Fermi level,
  ionised fractions, whether the Boltzmann approximation
  holds), the temperature regions (freeze-out, saturation,
  intrinsic) and the activation-energy fits. Its tab shows
  ⚠ when a row needs care.
- The page &quot;Model&quot;: the constants of the calculation, tables
  and charts of the band gap, the effective densities of
  states and the intrinsic density, against measurements.
- Right-click a chart for its menu (or choose the chart with
  Tab and press the menu key or Shift+F10): whole view, save
  as picture (PNG, SVG, PDF), copy data, temperature axis (K),
  regions, levels and fit lines, and the comparison.
- The mouse wheel zooms a chart, a drag pans it and a double
  click shows the whole view again. From the keyboard: + and
  - zoom, the arrow keys pan, Home shows the whole view, and
  Ctrl+Left and Ctrl+Right read the points out one by one.
- Comparison: &quot;Add to comparison&quot; draws the result shown,
  &quot;Load for comparison...&quot; a result file, up to 8 over each
  other. &quot;Add reference solution&quot; adds the same inputs solved
  to full double accuracy, &quot;Add Fermi-Dirac solution&quot; the
  curves of Fermi-Dirac statistics. The comparison never
  enters a result file.
- Change an input after a Run, and the result pages say that
  the result belongs to the earlier inputs until the next Run.
- This program saves and loads the files of both families
  (98 and NT) on every system; the warning above is that of
  the original version.
- The group &quot;Model settings&quot; on the page &quot;Model&quot;: the carrier
  statistics (Boltzmann, Fermi-Dirac), the ionisation-energy
  model, band-gap narrowing, the material (Si, Ge, GaAs,
  4H-SiC, GaN) and the degeneracy factors, each value with its
  source. The next Run solves that model, and the result pages
  name it.
- The page &quot;Transport&quot;: the resistivity, the Hall coefficient
  and the electron and hole mobilities, by the mobility model
  chosen there.
- The page &quot;Balance&quot;: the positive and negative charges
  against the Fermi level at the temperature of the row chosen;
  where they cross is that row&apos;s Fermi level. Choose the
  temperature by a row of the table, a point of a chart or the
  slider.
- &quot;Live calculation&quot; in the menu &quot;Calculation&quot; calculates again
  at every change of an input; the sliders beside the window
  move the energies and densities.
- &quot;Load measured data...&quot; in the menu &quot;File&quot; and the page
  &quot;Fit&quot;: one or two donor levels and a compensating acceptor
  fitted to a measured n, p or Hall coefficient against
  temperature, with errors, AIC and BIC, and the FCCS view.
- The menu &quot;Language&quot; switches between Japanese and English
  (kept for the next start); fermicalc --lang en or --lang ja
  chooses at the start too.
- fermicalc-batch calculates without a window
  (man fermicalc-batch).</translation>
    </message>
    <message>
        <source>２００１年9月27日&#x3000;ver1.1配布 
２００１年9月16日&#x3000;中改良（保存方法の変更、プログラムの高
&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;速化）
２００１年8月20日&#x3000;小改良（OS自動選択に）
２００１年7月31日&#x3000;windows98系用保存、読み込み部分完成
２００１年7月4日&#x3000;&#x3000;windowsNT系用保存、読み込み部分完成
２００１年6月中頃&#x3000;計算プログラム部分完成
２００１年5月24日&#x3000;製作開始</source>
        <translation>27 Sep 2001   ver1.1 released 
16 Sep 2001   improvements (a new way of saving, a faster
              program)
20 Aug 2001   small improvement (the OS chosen automatically)
31 Jul 2001   saving and loading for the Windows 98 family done
4 Jul 2001    saving and loading for the Windows NT family done
mid-June 2001 the calculation done
24 May 2001   work started</translation>
    </message>
    <message>
        <source>温度領域と活性化エネルギー</source>
        <translation>Temperature regions and activation energy</translation>
    </message>
    <message>
        <source>結果がありません。</source>
        <translation>No result.</translation>
    </message>
    <message>
        <source>モデル</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Run の定数（シリコン）</source>
        <translation>Constants of a Run (silicon)</translation>
    </message>
    <message>
        <source>バンドギャップ・有効状態密度・真性キャリア密度（cm⁻³）</source>
        <translation>Band gap, effective densities of states, intrinsic density (cm⁻³)</translation>
    </message>
    <message>
        <source>表</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>ni のグラフ</source>
        <translation>ni chart</translation>
    </message>
    <message>
        <source>真性キャリア密度（モデルと実測）</source>
        <translation>Intrinsic carrier density (model and measured)</translation>
    </message>
    <message>
        <source>ni（cm⁻³）</source>
        <translation>ni (cm⁻³)</translation>
    </message>
    <message>
        <source>ni モデル</source>
        <translation>ni model</translation>
    </message>
    <message>
        <source>ni 実測</source>
        <translation>ni measured</translation>
    </message>
    <message>
        <source>Eg のグラフ</source>
        <translation>Eg chart</translation>
    </message>
    <message>
        <source>バンドギャップ（モデル）</source>
        <translation>Band gap (model)</translation>
    </message>
    <message>
        <source>Eg（eV）</source>
        <translation>Eg (eV)</translation>
    </message>
    <message>
        <source>Eg</source>
        <translation>Eg</translation>
    </message>
    <message>
        <source>Nc・Nv のグラフ</source>
        <translation>Nc, Nv chart</translation>
    </message>
    <message>
        <source>有効状態密度（モデル）</source>
        <translation>Effective densities of states (model)</translation>
    </message>
    <message>
        <source>Nc、Nv（cm⁻³）</source>
        <translation>Nc, Nv (cm⁻³)</translation>
    </message>
    <message>
        <source>定数</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>比</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>谷の数</source>
        <translation>Valleys</translation>
    </message>
    <message>
        <source>Nc</source>
        <translation>Nc</translation>
    </message>
    <message>
        <source>Nv</source>
        <translation>Nv</translation>
    </message>
    <message>
        <source>画像として保存...</source>
        <translation>Save as picture...</translation>
    </message>
    <message>
        <source>データをコピー</source>
        <translation>Copy data</translation>
    </message>
    <message>
        <source>全体表示</source>
        <translation>Whole view</translation>
    </message>
    <message>
        <source>バンド端と準位を表示</source>
        <translation>Show band edges and levels</translation>
    </message>
    <message>
        <source>領域を表示</source>
        <translation>Show regions</translation>
    </message>
    <message>
        <source>活性化エネルギーの近似直線を表示</source>
        <translation>Show activation-energy fit lines</translation>
    </message>
    <message>
        <source>比較に追加</source>
        <translation>Add to comparison</translation>
    </message>
    <message>
        <source>比較用に読み込み...</source>
        <translation>Load for comparison...</translation>
    </message>
    <message>
        <source>参照解を比較に追加</source>
        <translation>Add reference solution to comparison</translation>
    </message>
    <message>
        <source>フェルミ・ディラック解を比較に追加</source>
        <translation>Add Fermi-Dirac solution to comparison</translation>
    </message>
    <message>
        <source>比較から外す</source>
        <translation>Remove from comparison</translation>
    </message>
    <message>
        <source>比較をすべて消去</source>
        <translation>Clear comparison</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>PNG 画像(*.png)|*.png|SVG 画像(*.svg)|*.svg|PDF 文書(*.pdf)|*.pdf</source>
        <translation>PNG pictures (*.png)|*.png|SVG pictures (*.svg)|*.svg|PDF documents (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>画像を保存できませんでした: </source>
        <translation>Could not save the picture: </translation>
    </message>
    <message>
        <source>画像の形式はファイル名の拡張子 .png、.svg、.pdf で選んでください: </source>
        <translation>Choose the kind of picture by the file name&apos;s extension, .png, .svg or .pdf: </translation>
    </message>
    <message>
        <source>電子密度</source>
        <translation>Electron density</translation>
    </message>
    <message>
        <source>正孔密度</source>
        <translation>Hole density</translation>
    </message>
    <message>
        <source>フェルミ準位</source>
        <translation>Fermi level</translation>
    </message>
    <message>
        <source>詳細</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>イオン化率の温度依存性</source>
        <translation>Ionised fractions against temperature</translation>
    </message>
    <message>
        <source>イオン化率</source>
        <translation>Ionised fraction</translation>
    </message>
    <message>
        <source> イオン化率</source>
        <translation> ionised</translation>
    </message>
    <message>
        <source>すべての行のフェルミ準位が 1E-03 kT 以内に定まり、ボルツマン近似の範囲内です。</source>
        <translation>The Fermi level of every row is fixed to within 1E-03 kT, and every row is within the Boltzmann approximation.</translation>
    </message>
    <message>
        <source>読み込んだ結果には詳細（評価回数、残差、イオン化率）がありません。実行するか、98系用読み込みで計算し直すと表示されます。</source>
        <translation>A loaded result holds no details (evaluations, imbalance, ionised fractions). Run the calculation, or load its .ke9 file (File &gt; Load &gt; 98 family) to calculate it again, to see them.</translation>
    </message>
    <message>
        <source>温度&#x3000;1000/Ｔ</source>
        <translation>Temperature 1000/T</translation>
    </message>
    <message>
        <source>（K⁻¹）</source>
        <translation> (K⁻¹)</translation>
    </message>
    <message>
        <source>（m⁻³）</source>
        <translation> (m⁻³)</translation>
    </message>
    <message>
        <source>温度（K）</source>
        <translation>Temperature (K)</translation>
    </message>
    <message>
        <source>温度軸（K）を表示</source>
        <translation>Show temperature axis (K)</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>グラフ。メニューキーか Shift+F10 でメニュー、＋と－で拡大・縮小、矢印キーで移動、Home で全体、Ctrl+←→ で点の値を読み取ります。</source>
        <translation>Chart. The menu key or Shift+F10 opens its menu; + and - zoom, the arrow keys pan, Home shows the whole view, Ctrl+Left and Ctrl+Right read the points out.</translation>
    </message>
    <message>
        <source>計算(&amp;K)</source>
        <translation>Calc&amp;ulation</translation>
    </message>
    <message>
        <source>自動計算(&amp;A)</source>
        <translation>&amp;Live calculation</translation>
    </message>
    <message>
        <source>入力を変えるたびに計算し直し、結果のページを描き直します（完了の知らせは出しません）</source>
        <translation>Calculates again and redraws the result pages at every change of an input (no message when done)</translation>
    </message>
    <message>
        <source>自動計算の入力</source>
        <translation>Live calculation inputs</translation>
    </message>
    <message>
        <source>つまみを動かすと、その値で計算し直します（エネルギーは 1 meV、濃度は 1 桁ずつ）</source>
        <translation>Move a slider to calculate again with its value (energies in steps of 1 meV, concentrations by decades)</translation>
    </message>
    <message>
        <source>△ED1（meV）</source>
        <translation>ΔED1 (meV)</translation>
    </message>
    <message>
        <source>ND1（cm⁻³）</source>
        <translation>ND1 (cm⁻³)</translation>
    </message>
    <message>
        <source>△ED2（meV）</source>
        <translation>ΔED2 (meV)</translation>
    </message>
    <message>
        <source>ND2（cm⁻³）</source>
        <translation>ND2 (cm⁻³)</translation>
    </message>
    <message>
        <source>△EA1（meV）</source>
        <translation>ΔEA1 (meV)</translation>
    </message>
    <message>
        <source>NA1（cm⁻³）</source>
        <translation>NA1 (cm⁻³)</translation>
    </message>
    <message>
        <source>△EA2（meV）</source>
        <translation>ΔEA2 (meV)</translation>
    </message>
    <message>
        <source>NA2（cm⁻³）</source>
        <translation>NA2 (cm⁻³)</translation>
    </message>
    <message>
        <source>電荷バランス</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>電荷バランス（%1 K）</source>
        <translation>Charge balance (%1 K)</translation>
    </message>
    <message>
        <source>フェルミ準位 Ef（eV、Ev から）</source>
        <translation>Fermi level Ef (eV above Ev)</translation>
    </message>
    <message>
        <source>log₁₀ 密度（m⁻³）</source>
        <translation>log₁₀ density (m⁻³)</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>交点 Ef = %1 eV&#x3000;行の Ef = %2 eV&#x3000;差 %3 eV（許容 %4 eV：%5）</source>
        <translation>Crossing at %1 eV, row Ef %2 eV, off by %3 eV (limit %4 eV: %5)</translation>
    </message>
    <message>
        <source>一致</source>
        <translation>agrees</translation>
    </message>
    <message>
        <source>不一致</source>
        <translation>disagrees</translation>
    </message>
    <message>
        <source>交点</source>
        <translation>Crossing</translation>
    </message>
    <message>
        <source>正電荷の合計</source>
        <translation>Positive total</translation>
    </message>
    <message>
        <source>負電荷の合計</source>
        <translation>Negative total</translation>
    </message>
    <message>
        <source>結果がありません。実行すると、選んだ温度の電荷バランスをここに描きます。</source>
        <translation>No result. Run the calculation to draw the charge balance at the temperature chosen here.</translation>
    </message>
    <message>
        <source>Ef = %1 eV&#x3000;%2：log₁₀ = %3</source>
        <translation>Ef = %1 eV   %2: log₁₀ = %3</translation>
    </message>
    <message>
        <source>フィット</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>測定データを読み込み...</source>
        <translation>Load &amp;measured data...</translation>
    </message>
    <message>
        <source>測定データ|*.csv;*.tsv;*.txt;*.dat|すべてのファイル|*</source>
        <translation>Measured data|*.csv;*.tsv;*.txt;*.dat|All files|*</translation>
    </message>
    <message>
        <source>準位の数</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>自動（BIC）</source>
        <translation>Auto (BIC)</translation>
    </message>
    <message>
        <source>パラメーター</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>±1σ</source>
        <translation>±1σ</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>Upper</translation>
    </message>
    <message>
        <source>自由</source>
        <translation>free</translation>
    </message>
    <message>
        <source>境界</source>
        <translation>at bound</translation>
    </message>
    <message>
        <source>測定データとフィット</source>
        <translation>Measured data and fit</translation>
    </message>
    <message>
        <source>キャリア密度（cm⁻³）</source>
        <translation>Carrier density (cm⁻³)</translation>
    </message>
    <message>
        <source>測定値</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>cm⁻³</source>
        <translation>cm⁻³</translation>
    </message>
    <message>
        <source>残差</source>
        <translation>Residuals</translation>
    </message>
    <message>
        <source>ln（測定値／フィット）</source>
        <translation>ln(measured / fit)</translation>
    </message>
    <message>
        <source>FCCS&#x3000;S(T, E_ref)／ピーク値</source>
        <translation>FCCS S(T, E_ref) / peak</translation>
    </message>
    <message>
        <source>S／S_peak</source>
        <translation>S / S_peak</translation>
    </message>
    <message>
        <source>E_ref = %1 meV</source>
        <translation>E_ref = %1 meV</translation>
    </message>
    <message>
        <source>準位 %1 meV</source>
        <translation>level %1 meV</translation>
    </message>
    <message>
        <source>測定 %1</source>
        <translation>measured %1</translation>
    </message>
    <message>
        <source>測定データがありません。ファイルメニューの「測定データを読み込み...」で読み込みます。</source>
        <translation>No measured data. Load them with &quot;Load measured data...&quot; in the File menu.</translation>
    </message>
    <message>
        <source>%1：%2 点の %3。「フィット」でフィットします。</source>
        <translation>%1: %2 points of %3. &quot;Fit&quot; fits them.</translation>
    </message>
    <message>
        <source>R_H と ρ は「輸送」ページで選んだ移動度モデルを通してフィットします。</source>
        <translation>R_H and ρ are fitted through the mobility model chosen on the page &quot;Transport&quot;.</translation>
    </message>
    <message>
        <source>電子密度 n</source>
        <translation>electron density n</translation>
    </message>
    <message>
        <source>正孔密度 p</source>
        <translation>hole density p</translation>
    </message>
    <message>
        <source>ホール係数 R_H</source>
        <translation>Hall coefficient R_H</translation>
    </message>
    <message>
        <source>%1 準位：χ²ᵣ %2、AIC %3、BIC %4（自由パラメーター %5）</source>
        <translation>%1-level fit: χ²ᵣ %2, AIC %3, BIC %4 (%5 free parameters)</translation>
    </message>
    <message>
        <source>選んだ準位の数：%1（%2）</source>
        <translation>Levels chosen: %1 (%2)</translation>
    </message>
    <message>
        <source>BIC による</source>
        <translation>by BIC</translation>
    </message>
    <message>
        <source>指定</source>
        <translation>as set</translation>
    </message>
    <message>
        <source>AIC は %1 準位、BIC は %2 準位を選びます。</source>
        <translation>Levels preferred: %1 by AIC, %2 by BIC.</translation>
    </message>
    <message>
        <source>注意：フィットは収束していません。</source>
        <translation>Caution: the fit has not converged.</translation>
    </message>
    <message>
        <source>標準偏差がないため、誤差は χ²ᵣ で拡大縮小しています。</source>
        <translation>The data have no standard deviations: the errors are scaled by χ²ᵣ.</translation>
    </message>
    <message>
        <source>FCCS（モデルなし）の準位：%1</source>
        <translation>FCCS (model-free) levels: %1</translation>
    </message>
    <message>
        <source>FCCS（モデルなし）では準位のピークは見つかりません。</source>
        <translation>FCCS (model-free) finds no level peak.</translation>
    </message>
    <message>
        <source>FCCS の曲線：%1</source>
        <translation>FCCS curves: %1</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>red</translation>
    </message>
    <message>
        <source>青</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>green</translation>
    </message>
    <message>
        <source>%1 の値「%2」は数ではありません。</source>
        <translation>The value &quot;%2&quot; of %1 is not a number.</translation>
    </message>
    <message>
        <source>%1 を固定するには値を入力してください。</source>
        <translation>Enter a value to fix %1.</translation>
    </message>
    <message>
        <source>%1 の境界「%2」は数ではありません。</source>
        <translation>The bound &quot;%2&quot; of %1 is not a number.</translation>
    </message>
    <message>
        <source>モデル設定</source>
        <translation>Model settings</translation>
    </message>
    <message>
        <source>キャリア統計</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>電離エネルギー</source>
        <translation>Ionisation</translation>
    </message>
    <message>
        <source>バンドギャップ縮小</source>
        <translation>Gap narrowing</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>ドナーの縮退因子</source>
        <translation>Donor degeneracy</translation>
    </message>
    <message>
        <source>アクセプターの縮退因子</source>
        <translation>Acceptor degeneracy</translation>
    </message>
    <message>
        <source>ドナー1の種類</source>
        <translation>Donor 1 species</translation>
    </message>
    <message>
        <source>アクセプター1の種類</source>
        <translation>Acceptor 1 species</translation>
    </message>
    <message>
        <source>材料の表のドーパントです。選ぶとその電離エネルギーが「設定1」の△ED1（△EA1）に入ります。</source>
        <translation>A dopant of the material&apos;s table. Choosing one puts its ionisation energy into ΔED1 (ΔEA1) on &quot;Settings 1&quot;.</translation>
    </message>
    <message>
        <source>シリコンのドーパントは「設定２」のドナー・アクセプターの種類で選びます。</source>
        <translation>Silicon&apos;s dopants are chosen by the donor and acceptor species on &quot;Settings 2&quot;.</translation>
    </message>
    <message>
        <source>シリコンの種類です。ほかの材料のドーパントは「モデル」ページの「モデル設定」で選びます。</source>
        <translation>Silicon&apos;s species. Another material&apos;s dopants are chosen in &quot;Model settings&quot; on the page &quot;Model&quot;.</translation>
    </message>
    <message>
        <source>パラメーターと出典（値の欄は編集できるものがあります）</source>
        <translation>Parameters and sources (some values can be edited)</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>記号</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>単位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>出典</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>表の値に戻す</source>
        <translation>Table values</translation>
    </message>
    <message>
        <source>Run のモデルに戻す</source>
        <translation>Run&apos;s model</translation>
    </message>
    <message>
        <source>数ではないため元の値に戻しました: </source>
        <translation>Not a number, the value is as before: </translation>
    </message>
    <message>
        <source>次の実行の</source>
        <translation>Next Run — </translation>
    </message>
    <message>
        <source>それぞれの選択の意味と出典</source>
        <translation>What each choice means, and its source</translation>
    </message>
    <message>
        <source>出典: </source>
        <translation>Source: </translation>
    </message>
    <message>
        <source>このモデルの ni（300 K）: </source>
        <translation>ni of this model (300 K): </translation>
    </message>
    <message>
        <source>この結果は Run 以外のモデルで計算しました。フェルミ準位は倍精度いっぱいまで解いたもので、二分法の診断（評価回数、残差、不確かさ）はあてはまりません。表は各行のギャップとその縮小、各ドーパントのイオン化率と実際に使った電離エネルギーです。</source>
        <translation>This result was calculated with a model other than the Run&apos;s. Its Fermi levels are solved to full double precision, so the bisection&apos;s diagnostics (evaluations, imbalance, uncertainty) do not apply. The table gives each row&apos;s gap and its narrowing, and each dopant&apos;s ionised fraction and the ionisation energy it used.</translation>
    </message>
    <message>
        <source>Eg (eV)</source>
        <translation>Eg (eV)</translation>
    </message>
    <message>
        <source>ΔEg (meV)</source>
        <translation>ΔEg (meV)</translation>
    </message>
    <message>
        <source> ΔE (meV)</source>
        <translation> ΔE (meV)</translation>
    </message>
    <message>
        <source>T (K)</source>
        <translation>T (K)</translation>
    </message>
    <message>
        <source>輸送</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>移動度モデル</source>
        <translation>Mobility model</translation>
    </message>
    <message>
        <source>Caughey–Thomas</source>
        <translation>Caughey–Thomas</translation>
    </message>
    <message>
        <source>Arora–Hauser–Roulston</source>
        <translation>Arora–Hauser–Roulston</translation>
    </message>
    <message>
        <source>Masetti–Severi–Solmi</source>
        <translation>Masetti–Severi–Solmi</translation>
    </message>
    <message>
        <source>Klaassen</source>
        <translation>Klaassen</translation>
    </message>
    <message>
        <source>出典：</source>
        <translation>Sources: </translation>
    </message>
    <message>
        <source>範囲：</source>
        <translation>Range: </translation>
    </message>
    <message>
        <source>クーロン散乱の密度は各行のイオン化ドナーとイオン化アクセプタの和です（Hall 因子 r = 1）。</source>
        <translation>The Coulomb scattering density is each row&apos;s ionised donors plus ionised acceptors (Hall factor r = 1).</translation>
    </message>
    <message>
        <source>抵抗率の温度依存性</source>
        <translation>Resistivity against T</translation>
    </message>
    <message>
        <source>ρ（Ω·cm）</source>
        <translation>ρ (Ω·cm)</translation>
    </message>
    <message>
        <source>抵抗率 ρ</source>
        <translation>resistivity ρ</translation>
    </message>
    <message>
        <source>Ω·cm</source>
        <translation>Ω·cm</translation>
    </message>
    <message>
        <source>ホール係数の温度依存性</source>
        <translation>Hall coefficient against T</translation>
    </message>
    <message>
        <source>|R_H|（cm³/C）</source>
        <translation>|R_H| (cm³/C)</translation>
    </message>
    <message>
        <source>ホール係数 |R_H|</source>
        <translation>Hall coefficient |R_H|</translation>
    </message>
    <message>
        <source>cm³/C</source>
        <translation>cm³/C</translation>
    </message>
    <message>
        <source>電子移動度の温度依存性</source>
        <translation>Electron mobility against T</translation>
    </message>
    <message>
        <source>μn（cm²/Vs）</source>
        <translation>μn (cm²/Vs)</translation>
    </message>
    <message>
        <source>電子移動度 μn</source>
        <translation>electron mobility μn</translation>
    </message>
    <message>
        <source>正孔移動度の温度依存性</source>
        <translation>Hole mobility against T</translation>
    </message>
    <message>
        <source>μp（cm²/Vs）</source>
        <translation>μp (cm²/Vs)</translation>
    </message>
    <message>
        <source>正孔移動度 μp</source>
        <translation>hole mobility μp</translation>
    </message>
    <message>
        <source>cm²/Vs</source>
        <translation>cm²/Vs</translation>
    </message>
    <message>
        <source>温度&#x3000;Ｔ（K）</source>
        <translation>Temperature T (K)</translation>
    </message>
    <message>
        <source>R_H 符号反転 %1 K</source>
        <translation>R_H sign change %1 K</translation>
    </message>
    <message>
        <source>R_H の符号は %1 K で変わります（%2）。</source>
        <translation>R_H changes sign at %1 K (%2).</translation>
    </message>
    <message>
        <source>低温側が正、高温側が負</source>
        <translation>positive below, negative above</translation>
    </message>
    <message>
        <source>低温側が負、高温側が正</source>
        <translation>negative below, positive above</translation>
    </message>
    <message>
        <source>R_H の符号はこの温度範囲では変わりません。</source>
        <translation>R_H keeps its sign over these temperatures.</translation>
    </message>
    <message>
        <source>モデルの範囲外の行 %1、中性不純物散乱が支配的な凍結の行 %2（全 %3 行）。</source>
        <translation>Rows outside the model&apos;s range: %1; frozen-out rows where neutral-impurity scattering dominates: %2 (of %3 rows).</translation>
    </message>
    <message>
        <source>結果がありません。実行すると輸送量を表示します。</source>
        <translation>No result. Run the calculation to show the transport quantities.</translation>
    </message>
    <message>
        <source>比較の「%1」にはイオン化した不純物の密度がないため、輸送量の曲線はありません。</source>
        <translation>The comparison&apos;s &quot;%1&quot; holds no ionised impurity densities, so it has no transport curves.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>（文献値 %1 cm⁻³）</source>
        <translation> (published %1 cm⁻³)</translation>
    </message>
    <message>
        <source>%1（%2、%3 meV）</source>
        <translation>%1 (%2, %3 meV)</translation>
    </message>
    <message>
        <source>%1（%2 %3）: %4</source>
        <translation>%1 (%2 %3): %4</translation>
    </message>
</context>
</TS>
