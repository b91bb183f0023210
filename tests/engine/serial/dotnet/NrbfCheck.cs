// The .NET side of the MS-NRBF compatibility tests, run on Mono.
//
//   mono Lumetta.SDK.exe write DIR            writes the fixtures with BinaryFormatter
//   mono Lumetta.SDK.exe print KIND IN OUT    reads IN (KIND gameconfig or tracking)
//                                            with BinaryFormatter, writes its text to OUT
//
// Compile with: mcs -out:Lumetta.SDK.exe NrbfCheck.cs
// The assembly is named Lumetta.SDK, version 1.0.0.0, so that the records'
// library name matches what the game writes and resolves back to these classes.
// The values written here are mirrored by tests/engine/serial/dotnet_records.cpp;
// the text printed here is mirrored by tests/engine/serial/record_text.cpp.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("1.0.0.0")]

namespace Lumetta.SDK {

[Serializable]
public class AdsFrequencyDef {
  public int DelayLoadBanner = 5;
  public int DelayLoadRV = 5;
  public int DelayLoadInt = 30;
  public int Interstitial = 90;
  public int RetryTime = 10;
  public int WaitingTime = 10;
  public int NumOfRetry = 3;
}

[Serializable]
public class GameConfig {
  public string cfgId = "localConfig";
  public int pushNotificationMinLevel = 15;
  public string debugCode = "";
  public int reviewLevel = 5;
  public bool showCrossPromote = false;
  public List<string> levelsData;
  public AdsFrequencyDef adsFrequencyDef;
  public string discordLink = "";
  public bool checkiOS145 = false;
  public int attMinLevel = 5;
  public float audioAdsTimer = 30f;
}

[Serializable]
public class TrackingEvent {
  public string eId;
  public string eventName;
  public string value;
  public long timeInMs;
  public string id;
  public string cfgId;
  public string appVersion;
  public string level;
}

}  // namespace Lumetta.SDK

namespace NrbfCheck {

using Lumetta.SDK;

[Serializable]
public struct Point {
  public float x;
  public float y;
}

[Serializable]
public class Node {
  public string name;
  public Node next;
}

// Every shape of record, member and array the reader has to understand.
[Serializable]
public class Shapes {
  public bool aBoolean = true;
  public byte aByte = 200;
  public sbyte aSByte = -100;
  public char aChar = '\u00e9';
  public short anInt16 = -30000;
  public ushort aUInt16 = 60000;
  public int anInt32 = -2000000000;
  public uint aUInt32 = 4000000000;
  public long anInt64 = -9000000000000000000;
  public ulong aUInt64 = 18000000000000000000;
  public float aSingle = 0.1f;
  public double aDouble = -2.5e300;
  public decimal aDecimal = 1.25m;
  public DateTime aDateTime = new DateTime(2024, 6, 10, 7, 8, 9, DateTimeKind.Utc);
  public TimeSpan aTimeSpan = TimeSpan.FromSeconds(1.5);
  public object boxedInt = 42;
  public object boxedString = "boxed";
  public object boxedNull = null;
  public int[] ints = { 1, -2, 3 };
  public char[] chars = { 'a', '\u20ac' };
  public string[] strings = new string[300];
  public object[] objects;
  public int[][] jagged = { new int[] { 1, 2 }, null };
  public Point point = new Point { x = 1f, y = 2f };
  public Point[] points = { new Point { x = 3f, y = 4f }, new Point { x = 5f, y = 6f } };
  public List<int> numbers = new List<int> { 7, 8 };
  public Node shared = new Node { name = "first", next = new Node { name = "second" } };
  public Node sharedAgain;
  public string text = "same text";
  public string textAgain;

  public Shapes() {
    strings[0] = "a";
    strings[3] = "b";
    objects = new object[] { 1.5, null, "x", point };
    sharedAgain = shared;
    textAgain = text;
  }
}

public static class Program {
  static readonly BinaryFormatter Formatter = new BinaryFormatter();

  public static GameConfig SampleConfig() {
    var config = new GameConfig();
    config.cfgId = "cfg-2024-07";
    config.pushNotificationMinLevel = 12;
    config.debugCode = "..-.";
    config.reviewLevel = 7;
    config.showCrossPromote = true;
    string first = "LegSpin_1";
    // Five items in a list of capacity eight: three unused slots follow.
    config.levelsData = new List<string> { first, "DrawAI_1", "LegSpin_2", "Caf\u00e9_1", first };
    config.adsFrequencyDef = new AdsFrequencyDef {
      DelayLoadBanner = 4, DelayLoadRV = 0, DelayLoadInt = 25, Interstitial = 60,
      RetryTime = 8, WaitingTime = 12, NumOfRetry = 2
    };
    config.discordLink = "https://discord.gg/example";
    config.checkiOS145 = true;
    config.attMinLevel = 3;
    config.audioAdsTimer = 12.5f;
    return config;
  }

  // A fresh record, as the server's JSON would give with nothing set, and a
  // null string where the game keeps its default.
  public static GameConfig NullsConfig() {
    var config = new GameConfig();
    config.cfgId = null;
    return config;
  }

  public static List<TrackingEvent> SampleEvents() {
    string session = "5b1f0c7e-2a3d-4e5f-8a9b-0c1d2e3f4a5b";
    string cfg = "localConfig";
    string version = "1.2.0-42";
    return new List<TrackingEvent> {
      new TrackingEvent { eId = "0f8fad5b-d9cb-469f-a165-70867728950e", eventName = "open", value = null,
                          timeInMs = 1718000000123, id = session, cfgId = cfg, appVersion = version, level = null },
      new TrackingEvent { eId = "7c9e6679-7425-40de-944b-e07fc1f90ae7", eventName = "level_attempts_3",
                          value = "LegSpin_2", timeInMs = 1718000005000, id = session, cfgId = cfg,
                          appVersion = version, level = null },
      new TrackingEvent { eId = "16fd2706-8baf-433b-82eb-8c7fada847da", eventName = "sound_mode",
                          value = "caf\u00e9 \u20ac", timeInMs = -1, id = session, cfgId = "cfg-2024-07",
                          appVersion = version, level = "9a7b3c1d-0e2f-4a5b-8c6d-7e8f9a0b1c2d" },
    };
  }

  static void Save(object graph, string path) {
    using (var file = File.Create(path)) Formatter.Serialize(file, graph);
  }

  static object Load(string path) {
    using (var file = File.OpenRead(path)) return Formatter.Deserialize(file);
  }

  static string Text(string value) { return value == null ? "null" : "\"" + value + "\""; }

  // A float by its bits, so that both sides print it the same way.
  static string Bits(float value) {
    return "0x" + BitConverter.ToUInt32(BitConverter.GetBytes(value), 0).ToString("X8");
  }

  static string ConfigText(GameConfig c) {
    var text = new StringBuilder();
    text.Append("cfgId=").Append(Text(c.cfgId)).Append('\n');
    text.Append("pushNotificationMinLevel=").Append(c.pushNotificationMinLevel).Append('\n');
    text.Append("debugCode=").Append(Text(c.debugCode)).Append('\n');
    text.Append("reviewLevel=").Append(c.reviewLevel).Append('\n');
    text.Append("showCrossPromote=").Append(c.showCrossPromote ? "true" : "false").Append('\n');
    if (c.levelsData == null) text.Append("levelsData=null\n");
    else for (int i = 0; i < c.levelsData.Count; ++i)
      text.Append("levelsData[").Append(i).Append("]=").Append(Text(c.levelsData[i])).Append('\n');
    var ads = c.adsFrequencyDef;
    if (ads == null) text.Append("adsFrequencyDef=null\n");
    else text.Append("adsFrequencyDef=").Append(ads.DelayLoadBanner).Append(',').Append(ads.DelayLoadRV)
             .Append(',').Append(ads.DelayLoadInt).Append(',').Append(ads.Interstitial).Append(',')
             .Append(ads.RetryTime).Append(',').Append(ads.WaitingTime).Append(',').Append(ads.NumOfRetry).Append('\n');
    text.Append("discordLink=").Append(Text(c.discordLink)).Append('\n');
    text.Append("checkiOS145=").Append(c.checkiOS145 ? "true" : "false").Append('\n');
    text.Append("attMinLevel=").Append(c.attMinLevel).Append('\n');
    text.Append("audioAdsTimer=").Append(Bits(c.audioAdsTimer)).Append('\n');
    return text.ToString();
  }

  static string EventsText(List<TrackingEvent> events) {
    var text = new StringBuilder();
    text.Append("count=").Append(events.Count).Append('\n');
    foreach (var e in events) {
      text.Append(Text(e.eId)).Append(' ').Append(Text(e.eventName)).Append(' ').Append(Text(e.value)).Append(' ')
          .Append(e.timeInMs.ToString(CultureInfo.InvariantCulture)).Append(' ').Append(Text(e.id)).Append(' ')
          .Append(Text(e.cfgId)).Append(' ').Append(Text(e.appVersion)).Append(' ').Append(Text(e.level)).Append('\n');
    }
    return text.ToString();
  }

  public static int Main(string[] args) {
    if (args.Length == 2 && args[0] == "write") {
      Save(SampleConfig(), Path.Combine(args[1], "gameconfig.bin"));
      Save(NullsConfig(), Path.Combine(args[1], "gameconfig_nulls.bin"));
      Save(SampleEvents(), Path.Combine(args[1], "tracking.bin"));
      Save(new List<TrackingEvent>(), Path.Combine(args[1], "tracking_empty.bin"));
      Save(new Shapes(), Path.Combine(args[1], "shapes.bin"));
      return 0;
    }
    if (args.Length == 4 && args[0] == "print") {
      object graph = Load(args[2]);
      string text;
      if (args[1] == "gameconfig") text = ConfigText((GameConfig)graph);
      else if (args[1] == "tracking") text = EventsText((List<TrackingEvent>)graph);
      else throw new ArgumentException("unknown kind " + args[1]);
      File.WriteAllText(args[3], text, new UTF8Encoding(false));
      return 0;
    }
    Console.Error.WriteLine("usage: write DIR | print gameconfig|tracking IN OUT");
    return 2;
  }
}

}  // namespace NrbfCheck
