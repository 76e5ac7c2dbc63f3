import java.io.BufferedReader;
import java.io.IOException;
import java.io.PrintWriter;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.HexFormat;
import java.util.List;

/** The stand-in server as a child process, which ends with this one. */
final class StandIn {
    private final PrintWriter input;
    private final BufferedReader output;

    StandIn(String program, String content, Path clientData) throws IOException {
        Process process = new ProcessBuilder(
                program, "--content=" + content, "--any-port", "--exit-with-input", "--addresses=" + clientData)
                .redirectError(ProcessBuilder.Redirect.INHERIT)
                .start();
        input = new PrintWriter(process.outputWriter(StandardCharsets.UTF_8), true);
        output = process.inputReader(StandardCharsets.UTF_8);
        output.readLine();
    }

    String run(String command) {
        input.println(command);
        try {
            String answer = output.readLine();
            if (answer == null || !answer.startsWith("ok")) throw new AssertionError(command + ": " + answer);
            return answer.substring(2).trim();
        } catch (IOException error) {
            throw new UncheckedIOException(error);
        }
    }

    /** The requests of that id which hold all the texts, as UTF-8. */
    long count(int messageId, String... texts) {
        List<String> wanted = Arrays.stream(texts)
                .map(text -> HexFormat.of().formatHex(text.getBytes(StandardCharsets.UTF_8)))
                .toList();
        return Arrays.stream(run("requests").toLowerCase().split(" "))
                .filter(hex -> hex.startsWith(HexFormat.of().toHexDigits(messageId)))
                .filter(hex -> wanted.stream().allMatch(hex::contains))
                .count();
    }
}
